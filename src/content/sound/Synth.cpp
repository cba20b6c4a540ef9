/*
 * Turns note descriptions into mono samples and gathers them in a buffer that becomes an audio
 * clip. Render picks the loop for the tone's waveform; that loop runs oscillator, low-pass,
 * envelope and pitch changes sample by sample and returns the note on its own. Mix then sums it
 * into samples_, growing the buffer or folding the tail back to the start. HighPass and Normalize
 * rework the whole mix in place, so they belong after the last note, with Normalize at the end
 * because filtering shifts the peak.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace game::sound {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A sine table read with linear blending: far cheaper than std::sin per sample, and inaudibly close.
constexpr int kSineSize = 1024;
struct SineTable {
  // The extra last entry lets the blend read values[i + 1] when i is 1023.
  float values[kSineSize + 1];
  SineTable() {
    for (int i = 0; i <= kSineSize; ++i) values[i] = std::sin(kTwoPi * static_cast<float>(i) / kSineSize);
  }
  // phase counts in cycles and must lie in [0, 1), or the index leaves the table. Phase 0.3 gives
  // 307.2: entry 307 plus a fifth of the way to 308.
  float operator()(float phase) const {
    float at = phase * kSineSize;
    int i = static_cast<int>(at);
    float f = at - static_cast<float>(i);
    return values[i] + (values[i + 1] - values[i]) * f;
  }
};
// Built on first use, so sounds made during static start-up still find it ready.
const SineTable& Sine() {
  static const SineTable table;
  return table;
}

template <Wave kWave>
float Oscillate(const SineTable& sine, float phase, float duty, uint32_t& noise) {
  switch (kWave) {
    case Wave::Sine:
      return sine(phase);
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Triangle:
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw:
      return 2 * phase - 1;
    case Wave::Noise:
      // An xorshift step; the state goes back through the reference, so the next sample continues
      // the sequence. Phase plays no part, so pitch settings do not alter a noise tone.
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }
  return 0;
}

// One-pole low-pass coefficient for a cutoff.
float PoleFor(float hz) { return 1.0f - std::exp(-kTwoPi * hz / kSampleRate); }

}  // namespace

// The release scales whichever stage is running, so even a note shorter than its attack fades out.
// With the default envelope and a 0.1 s note, t = 0.08 holds 0.7 with 0.02 s of the 0.05 s release
// left, giving 0.7 * 0.4 = 0.28.
float Envelope::Gain(float t, float length) const {
  float gain;
  if (t < attack) gain = attack > 0 ? t / attack : 1;
  else if (t < attack + decay) gain = 1 - (1 - sustain) * (t - attack) / decay;
  else gain = sustain;
  float untilEnd = length - t;
  if (untilEnd < release) gain *= std::max(0.0f, untilEnd / release);
  return gain;
}

float MidiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

SynthBuffer::SynthBuffer(float seconds, bool wrap)
    : samples_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f), wrap_(wrap && seconds > 0) {}

void SynthBuffer::Add(float atSeconds, const Tone& tone) { Mix(atSeconds, Render(tone)); }

void SynthBuffer::Mix(float atSeconds, const std::vector<float>& rendered) {
  const auto start = static_cast<size_t>(std::max(0.0f, atSeconds) * kSampleRate);
  const size_t count = rendered.size();
  if (count == 0) return;
  if (!wrap_ && samples_.size() < start + count) samples_.resize(start + count, 0.0f);
  const size_t size = samples_.size();
  // The part that fits before the end takes the plain loop; only the rest pays for the modulo.
  // With 100 samples, start 90 and count 30, 10 go straight in and 20 land at 0 to 19.
  size_t first = std::min(count, start < size ? size - start : 0);
  for (size_t i = 0; i < first; ++i) samples_[start + i] += rendered[i];
  for (size_t i = first; i < count; ++i) samples_[(start + i) % size] += rendered[i];  // only when wrapping
}

namespace {

// One loop per waveform, so the oscillator is inlined without a switch per sample.
template <Wave kWave>
void RenderInto(const Tone& tone, std::vector<float>& out) {
  const size_t count = out.size();
  const SineTable& sine = Sine();
  // Sweeps glide evenly in pitch: the frequency is multiplied by the same factor every sample.
  const float sweep = tone.endHz > 0 ? std::pow(tone.endHz / tone.startHz, 1.0f / count) : 1.0f;
  const float filterSweep =
      tone.lowPassHz > 0 && tone.lowPassEndHz > 0 ? std::pow(tone.lowPassEndHz / tone.lowPassHz, 1.0f / count) : 1.0f;
  const float vibratoStep = kTwoPi * tone.vibratoHz / kSampleRate;
  const float vibratoDepth = tone.vibratoCents / 1200.0f * 0.6931472f;  // cents to a natural-log ratio
  float hz = tone.startHz;
  float cutoff = tone.lowPassHz;
  float phase = 0;
  float vibratoPhase = 0;
  float vibratoRatio = 1;
  float filtered = 0;
  float pole = tone.lowPassHz > 0 ? PoleFor(cutoff) : 0;
  // Zero would stay zero under the xorshift and give a constant instead of noise.
  uint32_t noise = tone.seed ? tone.seed : 1;
  const float step = 1.0f / kSampleRate;
  // Envelopes move slowly: evaluate them every 16 samples and blend linearly in between.
  float gain = 0, gainStep = 0;
  for (size_t i = 0; i < count; ++i) {
    if ((i & 15) == 0) {
      float t = static_cast<float>(i) * step;
      gain = tone.envelope.Gain(t, tone.seconds) * tone.volume;
      // Looks one block ahead; past the note's end Gain returns 0, so the last block slopes
      // towards silence. Restarting from Gain each block also stops rounding errors building up in
      // the running sum.
      gainStep = (tone.envelope.Gain(t + 16 * step, tone.seconds) * tone.volume - gain) / 16;
    }
    float value = Oscillate<kWave>(sine, phase, tone.duty, noise);
    if (tone.lowPassHz > 0) {
      filtered += pole * (value - filtered);
      value = filtered;
      cutoff *= filterSweep;
      // cutoff moves every sample, but the costly exponential is paid once per block, and not
      // again for a fixed filter.
      if (filterSweep != 1.0f && (i & 15) == 0) pole = PoleFor(cutoff);
    }
    out[i] = value * gain;
    gain += gainStep;

    if (tone.vibratoHz > 0 && (i & 15) == 0) {
      // At full swing 35 cents is a ratio of about 1.020, taking 250 Hz to about 255.
      vibratoRatio = std::exp(vibratoDepth * sine(vibratoPhase));
      vibratoPhase += 16 * vibratoStep / kTwoPi;
      vibratoPhase -= std::floor(vibratoPhase);
    }
    phase += hz * vibratoRatio * step;
    if (phase >= 1) phase -= std::floor(phase);
    hz *= sweep;
  }
}

}  // namespace

std::vector<float> SynthBuffer::Render(const Tone& tone) {
  const auto count = static_cast<size_t>(std::max(0.0f, tone.seconds) * kSampleRate);
  std::vector<float> out(count);
  if (count == 0) return out;
  switch (tone.wave) {
    case Wave::Sine: RenderInto<Wave::Sine>(tone, out); break;
    case Wave::Square: RenderInto<Wave::Square>(tone, out); break;
    case Wave::Triangle: RenderInto<Wave::Triangle>(tone, out); break;
    case Wave::Saw: RenderInto<Wave::Saw>(tone, out); break;
    case Wave::Noise: RenderInto<Wave::Noise>(tone, out); break;
  }
  return out;
}


void SynthBuffer::HighPass(float hz) {
  float pole = PoleFor(hz);
  float low = 0;
  for (float& s : samples_) {
    low += pole * (s - low);
    s -= low;
  }
}

void SynthBuffer::Normalize(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent or empty buffer has no peak to scale from; going on would divide by zero.
  if (loudest <= 0) return;
  float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

engine::AudioClipHandle SynthBuffer::ToClip(std::string name) const {
  return engine::AudioClip::FromFloat(std::move(name), 1, kSampleRate, samples_);
}

}  // namespace game::sound
