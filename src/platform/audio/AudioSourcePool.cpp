/*
 * Scans the list from the front, so early sources are reused before later ones, and plays the clip
 * on the one it picks.
 */
#include "platform/audio/AudioSourcePool.h"

namespace engine {

AudioSource* AudioSourcePool::TakeSource() const {
  AudioSource* first = nullptr;
  for (const Ref<AudioSource>& ref : sources_) {
    AudioSource* source = ref.Get();
    // A dead reference is skipped but stays in the list.
    if (!source) continue;
    if (!first) first = source;
    if (!source->IsPlaying()) return source;
  }
  return first;
}

AudioSource* AudioSourcePool::Play(const AudioClipHandle& clip, float pitch) {
  if (!clip) return nullptr;
  AudioSource* source = TakeSource();
  if (!source) return nullptr;
  source->SetClip(clip);
  source->SetPitch(pitch);
  source->Play();
  return source;
}

}  // namespace engine
