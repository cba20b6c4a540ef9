// The shared functions of the game state that need no scene.
#include <gtest/gtest.h>

#include "state/Modules.h"
#include "state/SaveText.h"
#include "support/GameEngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// Checks calculations of the shared game state that work from static fields and arguments,
// together with the text forms used for saving. The tests set the fields of Modules a function
// reads, call it, and compare the result with a worked table. Because those fields are static,
// they are reset before and after each test. The step conversion is tried without an engine and
// then with a bare one, whose fixed time step it reads.
class SharedFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModules(); }
  void TearDown() override { ResetModules(); }
};

TEST_F(SharedFunctionsTest, IntParseFastAddsEveryCharacterWithoutChecks) {
  // Each character multiplies the sum by 10 and adds its distance from "0". In "-5" the minus
  // counts as -3, so the result is -30 + 5 = -25; "12a" gives 120 + 49 = 169.
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"", 0}, {"0042", 42}, {"-5", -25}, {"2147483647", 2147483647},
      {"12a", 169},                  // "a" adds its offset from "0", 49
      {"99999999999", 1215752191},   // wraps around like uint32, never undefined
  };
  for (const Case& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
  // Very long texts stay defined too.
  (void)Modules::IntParseFast(std::string(500, '9'));
}

TEST_F(SharedFunctionsTest, SecondsToStepsRoundsUpInExactSteps) {
  // Declared at the top because the error is logged by the zero step at the very end of the test.
  plimbury_test::ExpectErrors expected{"physics step of 0 us cannot count durations"};
  // No engine: the 0.02 s step.
  EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
  EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);

  plimbury_test::GameBareEngine engine;
  ASSERT_FLOAT_EQ(engine->Time().fixedDeltaTime, 0.02f);
  // The float step is a hair under 0.02; every whole second must still give exactly 50 steps.
  for (int seconds = 1; seconds <= 120; ++seconds) EXPECT_EQ(Modules::SecondsToTimePerFrame(seconds), 50 * seconds);
  engine->Time().fixedDeltaTime = 0.03f;
  // 1 s over 0.03 s is 33.3 and rounds up to 34. 3 s is exactly 100 steps and must not become 101
  // through float error.
  EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 34);
  EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 100);
  engine->Time().fixedDeltaTime = 0;
  EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);  // a broken step falls back to 0.02 s
}

TEST_F(SharedFunctionsTest, PowerUpRangesFollowTheirLevels) {
  Modules::levelUpgradeSkis = 1;
  Modules::levelUpgradeCable = 10;
  Modules::levelUpgradeMagnet = 2;
  struct Case {
    TypeItems type;
    float min, max;
  } cases[] = {
      {TypeItems::sneaker, 5, 10},     {TypeItems::magnet, 11, 16},     {TypeItems::jetpack, 5, 10},
      {TypeItems::xpoint, 5, 10},      {TypeItems::hoverbike, 35, 40},  {TypeItems::hoverboard, 13, 15},
      {TypeItems::trampoline, 13, 15},
  };
  for (const Case& c : cases) {
    // x is the lower end and y the upper. The first five rows span 5 and the last two span 2.
    FloatRange range = Modules::GetTimeItemUse(c.type);
    EXPECT_FLOAT_EQ(range.x, c.min) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(range.y, c.max) << static_cast<int>(c.type);
  }
}

TEST_F(SharedFunctionsTest, CoinPitchRisesWhileChainedAndRestartsAfterAPause) {
  // The sound layer records the start of each coin sound it plays.
  auto coinAt = [](double now) {
    // A negative pitch means the sound is not played. The time is then left alone, so a dropped
    // coin does not count as the last one.
    float pitch = Modules::NextCoinPitch(now);
    if (pitch >= 0) Modules::oldTimePlayCoin = now;
    return pitch;
  };
  // The pitch climbs by 0.04 per coin and stays at 0.95 from the sixth on.
  const float chained[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
  double now = 1;
  for (float expected : chained) {
    EXPECT_NEAR(coinAt(now), expected, 1e-5);
    now += 0.2;
  }
  // The loop leaves now one step past the last coin: that coin was at 2.2 s and now is 2.4 s, so
  // this call is at 2.25 s. The next is at 3.0 s, 0.8 s after the last coin played.
  EXPECT_LT(coinAt(now - 0.2 + 0.05), 0) << "a coin 0.05 s after the last one is dropped";
  EXPECT_NEAR(coinAt(now + 0.6), 0.75f, 1e-5);
}

TEST_F(SharedFunctionsTest, SensitivityMovesTheSwipeThresholds) {
  // The offset is (50 - sensitivity) / 5, rounded: 53 gives -0.6 and so -1, where cutting off the
  // fraction would give 0.
  const std::pair<int, int> cases[] = {{50, 0}, {60, -2}, {100, -10}, {0, 10}, {53, -1}};
  for (auto [sensitivity, offset] : cases) {
    Modules::valueSensitivity = sensitivity;
    EXPECT_EQ(Modules::SensitivitySwipeOffset(), offset) << sensitivity;
  }
}

TEST_F(SharedFunctionsTest, ContinueCostDoublesAndSaturates) {
  // The cost is 2 to the power of the continues used. 31 already exceeds a 32-bit int, and 200
  // stops at 2^62 instead of overflowing the shift.
  const std::pair<int, long long> cases[] = {{0, 1}, {1, 2}, {2, 4}, {30, 1LL << 30}, {31, 1LL << 31}, {200, 1LL << 62}};
  for (auto [continues, cost] : cases) {
    Modules::timeSaveMe = continues;
    EXPECT_EQ(Modules::ContinueCost(), cost) << continues;
  }
}

TEST_F(SharedFunctionsTest, SavedTextForms) {
  EXPECT_EQ(ThousandthsText(-2.5f), "-2500");
  EXPECT_EQ(ThousandthsText(0.0004f), "0");
  // A negative value that rounds to nothing must not be saved as "-0".
  EXPECT_EQ(ThousandthsText(-0.0004f), "0");
  EXPECT_EQ(ThousandthsText(0.0625f), "62");   // 62.5: half to even
  EXPECT_EQ(ThousandthsText(0.1875f), "188");  // 187.5
  EXPECT_FLOAT_EQ(ParseThousandths("-2500"), -2.5f);
  EXPECT_FLOAT_EQ(ParseThousandths("1500"), 1.5f);
  EXPECT_FLOAT_EQ(ParseThousandths("0"), 0);

  EXPECT_EQ(SplitSaveList("001;002"), (StringList{"001", "002"}));
  // An empty text splits into one empty entry, while an empty list joins to an empty text. An
  // empty list therefore comes back from a save with one entry.
  EXPECT_EQ(SplitSaveList(""), (StringList{""}));
  EXPECT_EQ(SplitSaveList(";a;"), (StringList{"", "a", ""}));
  EXPECT_EQ(JoinSaveList({"001", "002"}), "001;002");
  EXPECT_EQ(JoinSaveList({}), "");
}

}  // namespace
}  // namespace game
