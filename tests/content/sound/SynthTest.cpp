// The synthesiser's pitch and envelopes, and the game's clips as a set.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/sound/GameSounds.h"
#include "content/sound/Synth.h"

namespace {

using game::sound::kSampleRate;
using game::sound::SynthBuffer;
using game::sound::Tone;
using game::sound::Wave;

// Upward zero crossings per second over [from, to) seconds.
float MeasuredHz(const std::vector<float>& s, float from, float to) {
  auto a = static_cast<size_t>(from * kSampleRate), b = static_cast<size_t>(to * kSampleRate);
  int crossings = 0;
  // Each cycle rises through zero once: 440 Hz over 0.8 s gives 352 crossings, and 352 / 0.8 is
  // 440 again. One crossing more or less moves the result by 1.25 Hz.
  for (size_t i = a + 1; i < b; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  return crossings / (to - from);
}

TEST(SynthTest, WavesSoundAtTheirPitchAndSweepsGlideToTheirEnd) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    Tone tone;
    tone.wave = wave;
    tone.startHz = 440;
    tone.seconds = 1;
    tone.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    SynthBuffer b;
    b.Add(0, tone);
    EXPECT_NEAR(MeasuredHz(b.Samples(), 0.1f, 0.9f), 440, 5) << static_cast<int>(wave);
  }
  Tone sweep;
  sweep.wave = Wave::Sine;
  sweep.startHz = 200;
  sweep.endHz = 800;
  sweep.seconds = 2;
  SynthBuffer b;
  b.Add(0, sweep);
  // The glide multiplies the pitch evenly over time, by 4 in 2 s. The window's middle, 0.1 s, is a
  // twentieth of the way, so about 214 Hz is expected. In 0.2 s one crossing counts for 5 Hz,
  // hence the wider tolerance.
  EXPECT_NEAR(MeasuredHz(b.Samples(), 0.0f, 0.2f), 200 * std::pow(4.0f, 0.05f), 12);
  // The same from the other end: 1.9 s is a twentieth short of 800 Hz, about 746 Hz.
  EXPECT_NEAR(MeasuredHz(b.Samples(), 1.8f, 2.0f), 800 * std::pow(4.0f, -0.05f), 30);
}

TEST(SynthTest, NotesStartWhereTheyArePlacedAndFadeOutByTheirEnd) {
  Tone tone;
  tone.wave = Wave::Square;
  tone.seconds = 0.2f;
  tone.envelope = {0.01f, 0.05f, 0.5f, 0.05f};
  SynthBuffer b;
  b.Add(0.1f, tone);
  const auto& s = b.Samples();
  // A buffer made without a length grows to the note's end: 0.1 s of lead plus 0.2 s of tone.
  ASSERT_EQ(s.size(), static_cast<size_t>(0.3f * kSampleRate));
  for (size_t i = 0; i < static_cast<size_t>(0.1f * kSampleRate); ++i) ASSERT_EQ(s[i], 0.0f);
  EXPECT_LT(std::fabs(s.back()), 0.01f);

  // A looping buffer folds what runs past its end back to its start.
  SynthBuffer loop(0.25f, true);
  // The note runs from 0.2 to 0.4 s in a loop of 0.25 s, so its last 0.15 s lands at the start,
  // and the sample at 0.1 s must sound.
  loop.Add(0.2f, tone);
  EXPECT_EQ(loop.Samples().size(), static_cast<size_t>(0.25f * kSampleRate));
  EXPECT_NE(loop.Samples()[static_cast<size_t>(0.1f * kSampleRate)], 0.0f);
}

TEST(GameSoundsTest, EveryClipIsNamedAudibleUnclippedAndTheMusicLoopsForEightToSixteenSeconds) {
  const game::sound::GameSounds& sounds = game::sound::GameSounds::Get();
  const engine::AudioClipHandle all[] = {
      sounds.coin,        sounds.button,    sounds.tapPlay,    sounds.swipeMove,   sounds.swipeUp,
      sounds.swipeDown,   sounds.stumble,   sounds.crash,      sounds.brokenGlass, sounds.rocket,
      sounds.cable,       sounds.trampoline, sounds.upSkis,    sounds.reborn,      sounds.skisCrash,
      sounds.powerUp,     sounds.bonusBox,  sounds.roadBonus,  sounds.openBox,     sounds.showMessage,
      sounds.bonusText,   sounds.surprise,  sounds.chaserStart, sounds.chaserNear, sounds.chaserFar,
      sounds.horn,        sounds.music};
  // Equal names collapse in the set, so its size matches the list only when no two clips share
  // one.
  std::set<std::string> names;
  for (const auto& clip : all) {
    ASSERT_TRUE(clip);
    names.insert(clip->Name());
    int peak = 0;
    // Widened to int, a sample of -32768 gives 32768 and fails the limit below.
    for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << clip->Name();
    EXPECT_LT(peak, 32767) << clip->Name();
    EXPECT_GT(clip->Length(), 0.05f) << clip->Name();
  }
  EXPECT_EQ(names.size(), std::size(all));
  EXPECT_EQ(sounds.coin->Name(), "EatCoin");
  EXPECT_GE(sounds.music->Length(), 8.0f);
  EXPECT_LE(sounds.music->Length(), 16.0f);
}

}  // namespace
