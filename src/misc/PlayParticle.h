#pragma once
// An effect object of the pick-up effect pools: a sound and the particle emitters of its children.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace game {

class PlayParticle final : public engine::Component {
  ENGINE_COMPONENT(PlayParticle)
 public:
  engine::AudioClipHandle audioPlay;

  static void BindMethods(engine::MethodTable& table) { table.Bind<&PlayParticle::Play>("Play"); }

  // Plays the sound (as a coin sound when isCoins) and starts every direct child's emitter, in order.
  void Play(bool isCoins);
  // Whether the first child's emitter plays: the pools look for an idle effect with it.
  bool IsPlay() const;
};

}  // namespace game
