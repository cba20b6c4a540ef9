/*
 * Plays one sound at start and schedules the object's own destruction by the emitter's duration.
 */
#include "misc/DestroyParticle.h"

#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "state/Modules.h"

namespace game {

float DestroyParticle::LifeSeconds(float timeMore, const engine::ParticleEmitter* emitter) {
  if (!(timeMore >= 0)) return -1;  // a negative (or not-a-number) time keeps the object
  return timeMore + (emitter ? emitter->Duration() : 0.0f);
}

// The clip is recognised by its name, so renaming the asset changes how it is played.
bool DestroyParticle::IsCoinSound(const engine::AudioClipHandle& clip) { return clip && clip->Name() == "EatCoin"; }

void DestroyParticle::Start() {
  engine::Engine& engine = engine::Engine::Get();
  // A filled list overrides the sound field; an empty one leaves it as set.
  if (!listSound.empty())
    sound = listSound[static_cast<size_t>(engine.CosmeticRand().Range(0, static_cast<int>(listSound.size())))];
  Modules::PlayAudioClipFree(sound, IsCoinSound(sound));
  // With timeMore 0.5, a 2 s emitter gives 2.5 s, and no emitter gives 0.5 s.
  const float life = LifeSeconds(timeMore, Owner().GetComponent<engine::ParticleEmitter>());
  if (life >= 0) engine.Destroy(&Owner(), life);
}

}  // namespace game
