#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  bool channelsOk = channels_ == 1 || channels_ == 2;
  if (!channelsOk || sampleRate_ < 1000 || sampleRate_ > 192000 || (channelsOk && samples_.size() % channels_ != 0)) {
    Log::Errorf("audio clip %s: %d channels at %d Hz with %zu samples is not playable; it is made silent",
                name_.c_str(), channels, sampleRate, samples_.size());
    channels_ = 1;
    sampleRate_ = 22050;
    samples_.clear();
  }
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                                      const std::vector<float>& samples) {
  // Adding and taking away 1.5 * 2^23 rounds to the nearest integer, halves to even, without a
  // library call per sample (the values stay far below 2^22).
  constexpr float kRounder = 12582912.0f;
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float s = samples[i];
    if (!(s >= -1.0f)) s = -1.0f;  // also catches a NaN
    if (s > 1.0f) s = 1.0f;
    float shifted = s * 32767.0f + kRounder;
    pcm[i] = static_cast<int16_t>(shifted - kRounder);
  }
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(pcm));
}

}  // namespace engine
