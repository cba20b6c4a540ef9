#pragma once
// A fixed list of sources shared by one-shot sounds: a new sound takes the first source that is not
// playing, or the first source (cutting its sound) when all are busy.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace engine {

class AudioSourcePool {
 public:
  AudioSourcePool() = default;
  explicit AudioSourcePool(std::vector<Ref<AudioSource>> sources) : sources_(std::move(sources)) {}
  void Add(AudioSource* source) { sources_.emplace_back(source); }
  std::vector<Ref<AudioSource>>& Sources() { return sources_; }
  const std::vector<Ref<AudioSource>>& Sources() const { return sources_; }

  // Null when the list is empty or every source in it has been destroyed.
  AudioSource* TakeSource() const;
  // Takes a source, puts the clip on it with the pitch and plays it; the source, or null.
  AudioSource* Play(const AudioClipHandle& clip, float pitch = 1);

 private:
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
