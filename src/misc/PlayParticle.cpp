/*
 * Starts a sound and the child emitters together, and tells from the first child whether the
 * effect still runs.
 */
#include "misc/PlayParticle.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "state/Modules.h"

namespace game {

void PlayParticle::Play(bool isCoins) {
  Modules::PlayAudioClipFree(audioPlay, isCoins);
  engine::GameObject& self = Owner();
  // Only direct children are searched, and one without an emitter is passed over.
  for (size_t i = 0; i < self.ChildCount(); ++i)
    if (auto* emitter = self.GetChild(i)->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

bool PlayParticle::IsPlay() const {
  // A missing first child or emitter counts as not playing.
  const engine::GameObject* first = Owner().GetChild(0);
  const auto* emitter = first ? first->GetComponent<engine::ParticleEmitter>() : nullptr;
  return emitter && emitter->IsPlaying();
}

}  // namespace game
