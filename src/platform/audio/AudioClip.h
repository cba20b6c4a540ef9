#pragma once
// A sound: 16-bit PCM samples, mono or stereo (interleaved left, right), with a name.
// Clips are made once (synthesised by content or read from the repo's files) and shared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Logs and makes an empty clip when the channels, rate or sample count make no sense.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
  // Converts samples in [-1, 1] (clipped beyond).
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                    const std::vector<float>& samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  size_t FrameCount() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
  float Length() const { return sampleRate_ > 0 ? static_cast<float>(FrameCount()) / sampleRate_ : 0; }
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<int16_t> samples_;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
