// The characters' voice lines: one short call each, of two or three syllables, no two alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/sound/HeroVoices.h"

namespace {

struct Shape {
  float seconds = 0;
  int syllables = 0;
  float pitch = 0;  // Hz, the middle of the loud parts' pitches
};

// The strongest period between 70 and 900 Hz of 30 ms from `at`, by autocorrelation.
float PitchAt(const std::vector<int16_t>& s, size_t at, int rate) {
  const size_t length = static_cast<size_t>(rate * 3 / 100);
  const size_t shortest = static_cast<size_t>(rate / 900), longest = static_cast<size_t>(rate / 70);
  if (at + length + longest > s.size()) return 0;
  double best = 0;
  size_t bestLag = 0;
  for (size_t lag = shortest; lag <= longest; ++lag) {
    double sum = 0;
    for (size_t i = at; i < at + length; ++i) sum += static_cast<double>(s[i]) * s[i + lag];
    if (sum > best) best = sum, bestLag = lag;
  }
  return bestLag > 0 ? static_cast<float>(rate) / static_cast<float>(bestLag) : 0;
}

// Syllables are the loud stretches of the 10 ms loudness, split where it drops under a fifth of
// its peak for at least 30 ms (a breath or a click runs into its vowel).
Shape Measure(const engine::AudioClip& clip) {
  const std::vector<int16_t>& s = clip.Samples();
  const size_t window = static_cast<size_t>(clip.SampleRate() / 100);
  std::vector<float> loudness;
  for (size_t at = 0; at + window <= s.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(s[i]) * s[i];
    loudness.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
  }
  Shape shape;
  shape.seconds = clip.Length();
  const float peak = *std::max_element(loudness.begin(), loudness.end());
  bool loud = false;
  int quiet = 0;
  std::vector<float> pitches;
  for (size_t w = 0; w < loudness.size(); ++w) {
    if (loudness[w] > peak * 0.5f)
      if (const float hz = PitchAt(s, w * window, clip.SampleRate()); hz > 0) pitches.push_back(hz);
    if (loudness[w] > peak * 0.2f) {
      if (!loud) ++shape.syllables;
      loud = true;
      quiet = 0;
    } else if (loud && ++quiet >= 3) {
      loud = false;
    }
  }
  if (!pitches.empty()) {
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<long>(pitches.size() / 2), pitches.end());
    shape.pitch = pitches[pitches.size() / 2];
  }
  return shape;
}

TEST(HeroVoices, EachCharacterHasAShortCallOfItsOwn) {
  const auto& voices = game::sound::HeroVoices();
  ASSERT_EQ(voices.size(), static_cast<size_t>(game::sound::kHeroVoiceCount));
  std::vector<Shape> shapes;
  for (size_t i = 0; i < voices.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(voices[i]);
    EXPECT_EQ(voices[i]->Name(), "HeroVoice" + std::to_string(i));
    const Shape shape = Measure(*voices[i]);
    EXPECT_GT(shape.seconds, 0.25f);
    EXPECT_LT(shape.seconds, 1.0f) << "a call, not a speech";
    EXPECT_GE(shape.syllables, 2);
    EXPECT_LE(shape.syllables, 3);
    EXPECT_GT(shape.pitch, 100) << "voiced, in a voice's range";
    EXPECT_LT(shape.pitch, 800);
    shapes.push_back(shape);
  }
  // Two voices alike would have the same syllables, length and pitch (within a semitone).
  for (size_t a = 0; a < shapes.size(); ++a)
    for (size_t b = a + 1; b < shapes.size(); ++b) {
      const bool sameShape = shapes[a].syllables == shapes[b].syllables &&
                             std::fabs(shapes[a].seconds - shapes[b].seconds) < 0.03f;
      const bool samePitch = std::fabs(std::log2(shapes[a].pitch / shapes[b].pitch)) < 1.0f / 12;
      EXPECT_FALSE(sameShape && samePitch) << "voices " << a << " and " << b << " sound alike";
    }
}

}  // namespace
