#pragma once
// A one-shot effect that cleans up after itself: at start it plays its sound (one picked at random
// from listSound when that list has any) and, unless timeMore is negative, destroys its object
// once its particles have had their time.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DestroyParticle final : public engine::Component {
  ENGINE_COMPONENT(DestroyParticle)
 public:
  engine::AudioClipHandle sound;
  std::vector<engine::AudioClipHandle> listSound;
  float timeMore = 0;  // seconds after the emitter's duration; negative: the object stays

  void Start() override;

  // Seconds until the object goes: timeMore plus the emitter's duration; negative when it stays.
  static float LifeSeconds(float timeMore, const engine::ParticleEmitter* emitter);
  // The coin sound is thinned and pitched like every coin pick-up.
  static bool IsCoinSound(const engine::AudioClipHandle& clip);
};

}  // namespace game
