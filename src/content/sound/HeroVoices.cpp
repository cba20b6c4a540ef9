#include "content/sound/HeroVoices.h"

#include <vector>
#include <string>

#include "content/sound/Synth.h"

namespace game::sound {
namespace {

enum class Onset : uint8_t { None, Breath, Hiss, Click };

// One syllable: an onset, then a voiced vowel gliding between two pitches (factors of the voice's
// base pitch).
struct Syllable {
  Onset onset;
  float from, to, seconds;
};

struct Voice {
  Wave wave;
  float baseHz;
  float duty;
  float brightness;  // the vowel's filter, Hz: lower sounds darker
  float vibratoCents;
  std::vector<Syllable> syllables;
};

void AddOnset(SynthBuffer& out, float at, Onset onset, uint32_t seed) {
  Tone noise;
  noise.wave = Wave::Noise;
  noise.seed = seed;
  switch (onset) {
    case Onset::None: return;
    case Onset::Breath:
      noise.seconds = 0.05f, noise.volume = 0.25f, noise.lowPassHz = 2200;
      noise.envelope = {0.01f, 0.02f, 0.6f, 0.02f};
      break;
    case Onset::Hiss:
      noise.seconds = 0.06f, noise.volume = 0.2f, noise.lowPassHz = 7000;
      noise.envelope = {0.005f, 0.02f, 0.7f, 0.02f};
      break;
    case Onset::Click:
      noise.seconds = 0.02f, noise.volume = 0.45f, noise.lowPassHz = 3000;
      noise.envelope = {0.001f, 0.015f, 0.0f, 0.005f};
      break;
  }
  out.Add(at, noise);
}

engine::AudioClipHandle Speak(const Voice& voice, int index) {
  SynthBuffer b;
  float at = 0;
  uint32_t seed = 100 + static_cast<uint32_t>(index) * 7;
  for (const Syllable& s : voice.syllables) {
    AddOnset(b, at, s.onset, seed++);
    const float onsetGap = s.onset == Onset::None ? 0 : (s.onset == Onset::Click ? 0.015f : 0.035f);
    Tone vowel;
    vowel.wave = voice.wave;
    vowel.startHz = voice.baseHz * s.from;
    vowel.endHz = voice.baseHz * s.to;
    vowel.seconds = s.seconds;
    vowel.volume = 0.6f;
    vowel.duty = voice.duty;
    vowel.lowPassHz = voice.brightness;
    vowel.lowPassEndHz = voice.brightness * 0.7f;
    vowel.vibratoHz = voice.vibratoCents > 0 ? 7 : 0;
    vowel.vibratoCents = voice.vibratoCents;
    vowel.envelope = {0.012f, 0.05f, 0.75f, 0.06f};
    b.Add(at + onsetGap, vowel);
    at += onsetGap + s.seconds + 0.03f;
  }
  b.HighPass(90);
  b.Normalize(0.8f);
  return b.ToClip("HeroVoice" + std::to_string(index));
}

std::vector<engine::AudioClipHandle> MakeVoices() {
  // Each character's call: who says it decides the pitch and the timbre, the words the shape.
  const Voice voices[kHeroVoiceCount] = {
      // "hey-yah!": a bright, rising greeting.
      {Wave::Saw, 210, 0.5f, 1900, 0, {{Onset::Breath, 1.0f, 1.18f, 0.13f}, {Onset::None, 1.35f, 0.92f, 0.22f}}},
      // "let's go!": quick and high, the last word falling.
      {Wave::Square, 330, 0.3f, 2600, 0,
       {{Onset::Click, 1.0f, 1.05f, 0.08f}, {Onset::Hiss, 1.1f, 1.1f, 0.05f}, {Onset::Click, 1.45f, 1.0f, 0.24f}}},
      // "woo-hoo!": two swoops up, with a wobble.
      {Wave::Triangle, 250, 0.5f, 3000, 35, {{Onset::None, 0.85f, 1.4f, 0.2f}, {Onset::Breath, 1.15f, 1.7f, 0.26f}}},
      // "here we go!": low, three even steps up then down.
      {Wave::Saw, 165, 0.5f, 1300, 0,
       {{Onset::Breath, 1.0f, 1.0f, 0.1f}, {Onset::None, 1.12f, 1.12f, 0.09f}, {Onset::Click, 1.3f, 0.9f, 0.22f}}},
      // "ha-ha!": a deep laugh.
      {Wave::Saw, 140, 0.5f, 1100, 0, {{Onset::Breath, 1.25f, 1.0f, 0.12f}, {Onset::Breath, 1.22f, 0.92f, 0.16f}}},
      // "ya-yay!": high and sung, a long rise.
      {Wave::Square, 400, 0.5f, 3400, 25, {{Onset::None, 0.9f, 0.95f, 0.08f}, {Onset::None, 1.0f, 1.5f, 0.3f}}},
      // "go, go, go!": three clipped shouts, climbing.
      {Wave::Square, 235, 0.25f, 2000, 0,
       {{Onset::Click, 1.0f, 0.95f, 0.09f}, {Onset::Click, 1.12f, 1.06f, 0.09f}, {Onset::Click, 1.35f, 1.1f, 0.2f}}},
  };
  std::vector<engine::AudioClipHandle> clips;
  clips.reserve(kHeroVoiceCount);
  for (int i = 0; i < kHeroVoiceCount; ++i) clips.push_back(Speak(voices[i], i));
  return clips;
}

}  // namespace

const std::vector<engine::AudioClipHandle>& HeroVoices() {
  static const std::vector<engine::AudioClipHandle> clips = MakeVoices();
  return clips;
}

}  // namespace game::sound
