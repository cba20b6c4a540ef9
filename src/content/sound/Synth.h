#pragma once
// A small synthesiser for the game's sounds: oscillators, noise, envelopes and pitch sweeps mixed
// into a mono buffer, then turned into a clip. Everything is made at start-up in a few milliseconds.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game::sound {

constexpr int kSampleRate = 22050;

enum class Wave : uint8_t { Sine, Square, Triangle, Saw, Noise };

// Attack, decay to the sustain level, hold, then release at the end of the note (seconds).
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
  float Gain(float t, float length) const;
};

struct Tone {
  Wave wave = Wave::Square;
  float startHz = 440;
  float endHz = 0;          // 0: no sweep; otherwise glides there over the note, evenly in pitch
  float seconds = 0.1f;
  float volume = 0.5f;
  float duty = 0.5f;        // square waves: the part of each cycle that is high
  float vibratoHz = 0;
  float vibratoCents = 0;
  float lowPassHz = 0;      // 0: none; noise and harsh waves through a one-pole filter
  float lowPassEndHz = 0;   // 0: the filter stays put; otherwise it sweeps there
  Envelope envelope;
  uint32_t seed = 1;        // for noise
};

// A mono buffer that grows as tones are added, or has a fixed length and wraps tails to its start
// (for music that loops without a seam).
class SynthBuffer {
 public:
  explicit SynthBuffer(float seconds = 0, bool wrap = false);
  void Add(float atSeconds, const Tone& tone);
  // Mixes samples made earlier by Render: music reuses one rendering of each repeated note.
  void Mix(float atSeconds, const std::vector<float>& rendered);
  static std::vector<float> Render(const Tone& tone);
  // A one-pole high-pass over the whole buffer, to keep thuds from rumbling.
  void HighPass(float hz);
  // Scales so the loudest sample is `peak`.
  void Normalize(float peak = 0.9f);
  const std::vector<float>& Samples() const { return samples_; }
  float Seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  engine::AudioClipHandle ToClip(std::string name) const;

 private:
  std::vector<float> samples_;
  bool wrap_;
};

float MidiToHz(int note);

}  // namespace game::sound
