// Sounds through Modules: one-shot sounds from the shared pool and the looping music.
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "state/Modules.h"

namespace game {

void Modules::PlayAudioClipFree(const engine::AudioClipHandle& clip, bool coin) {
  if (!clip || volumeAction < 1) return;
  double now = engine::Engine::Get().Time().time;
  float pitch = 1;
  if (coin) {
    pitch = NextCoinPitch(now);
    if (pitch < 0) return;
  }
  if (!audioSource.Play(clip, pitch)) return;  // an empty pool plays nothing
  if (coin) oldTimePlayCoin = now;
}

void Modules::PlayAudioClipLoop(const engine::AudioClipHandle& clip, engine::Transform& transform) {
  engine::GameObject& owner = transform.Owner();
  auto* source = owner.GetComponent<engine::AudioSource>();
  if (!source) source = owner.AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetVolume(static_cast<float>(volumeBackground));
  source->SetLoop(true);
  source->Play();
}

}  // namespace game
