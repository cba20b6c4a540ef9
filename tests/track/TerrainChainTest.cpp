// The chain: laying, moving and recycling segments, the speed ramp, the score and the knock-back.
#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "platform/ui/Text.h"
#include "track/ScoreText.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

// Two normal scenes of six slots and a bonus scene; segments 10 long except one of 20.
TrackFixture MakeTrack() {
  return TrackFixture({{"A0"}, {"A1"}, {"A2", 20}, {"A3"}, {"A4"}, {"A5"}, {"B0"}, {"C0"}},
                      {{"A0", "A1", "A2", "A3", "A4", "A5"},
                       {"B0", "B0", "B0", "B0", "B0", "B0"},
                       {"C0", "C0", "C0", "C0", "C0", "C0"}});
}

TEST(TerrainChain, FreshResetLaysTheFirstSlotsTouchingWithTheFirstOnTheHero) {
  TrackFixture track = MakeTrack();
  track.chain->ResetTerrain();
  EXPECT_EQ(track.ChainCodes(), (std::vector<std::string>{"A0", "A1", "A2", "A3"}));
  EXPECT_FLOAT_EQ(track.Depth(0), 0);
  EXPECT_FLOAT_EQ(track.Depth(1), 10);
  EXPECT_FLOAT_EQ(track.Depth(2), 25);  // 10/2 + 20/2 beyond its neighbour
  EXPECT_FLOAT_EQ(track.Depth(3), 40);
  EXPECT_EQ(track.chain->runCodeTerrain, 4);
  for (const auto& segment : track.chain->listShowTerrain) EXPECT_TRUE(segment->Owner().ActiveSelf());
}

TEST(TerrainChain, MovesOnlyWhileRunningAndRecyclesFifteenUnitsBehind) {
  TrackFixture track = MakeTrack();
  track.chain->numEditSpeed = 12.5f;  // 0.25 units per 0.02 s frame, exact in binary
  Modules::speedGame = 1;
  track.chain->ResetTerrain();

  // In the menu the chain stands still.
  track.Step(10);
  EXPECT_FLOAT_EQ(track.Depth(0), 0);

  // Running: every segment moves alike.
  Modules::statusGame = StatusGame::play;
  track.Step(1);
  EXPECT_FLOAT_EQ(track.Depth(0), -0.25f);
  EXPECT_FLOAT_EQ(track.Depth(3), 39.75f);

  // A0 (length 10) leaves once its centre is at -5 - 15 = -20: on the 80th frame, not the 79th.
  track.Step(78);
  ASSERT_EQ(track.ChainCodes().front(), "A0");
  EXPECT_FLOAT_EQ(track.Depth(0), -19.75f);
  track.Step(1);
  EXPECT_EQ(track.ChainCodes(), (std::vector<std::string>{"A1", "A2", "A3", "A4"}));
  EXPECT_FALSE(track.pool->listUseTerrain[0].listTerrain[0]->Owner().ActiveSelf());
  EXPECT_NEAR(track.Depth(3), track.Depth(2) + 10, 1e-4f);

  // Through the end of the scene the slots wrap to 0; the chain always holds four.
  for (int frame = 0; frame < 600; ++frame) {
    track.Step(1);
    ASSERT_EQ(track.chain->listShowTerrain.size(), 4u);
  }
  EXPECT_LE(track.chain->runCodeTerrain, 6);

  // Paused (time scale 0) or crashed and knocked back: no movement.
  float depth = track.Depth(0);
  track.Engine().Time().timeScale = 0;
  track.Step(5);
  EXPECT_FLOAT_EQ(track.Depth(0), depth);
}

TEST(TerrainChain, SpeedRampAddsAThousandthEveryThreeSecondsAndClampsAfterOneOvershoot) {
  TrackFixture track = MakeTrack();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1.4985f;
  track.chain->ResetTerrain();

  // Each step comes 3 s after the one before (a frame late at most).
  track.StepSeconds(2.96f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.4985f);
  track.StepSeconds(0.1f);
  EXPECT_NEAR(Modules::speedGame, 1.4995f, 1e-6f);
  track.StepSeconds(2.8f);
  EXPECT_NEAR(Modules::speedGame, 1.4995f, 1e-6f);
  track.StepSeconds(0.3f);
  EXPECT_NEAR(Modules::speedGame, 1.5005f, 1e-6f);  // the one step past the ceiling
  track.StepSeconds(3.1f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
  EXPECT_FALSE(track.chain->IsInvoking("UpdateSpeedMap"));

  // Outside play the ramp keeps its rhythm without changing the speed; a reset starts it again.
  Modules::speedGame = 1;
  Modules::statusGame = StatusGame::menu;
  track.chain->ResetTerrain();
  track.StepSeconds(9.2f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1);
  Modules::statusGame = StatusGame::play;
  track.StepSeconds(3.1f);
  EXPECT_NEAR(Modules::speedGame, 1.001f, 1e-6f);
}

TEST(TerrainChain, ScoreIsTheDistanceTimesTheMultiplierAndShowsSevenDigits) {
  TrackFixture track = MakeTrack();
  engine::GameObject* label = track.Engine().CreateObject("TextScorePlay");
  auto* text = label->AddComponent<engine::ui::Text>();
  Modules::textScorePlay = label;
  track.chain->numEditSpeed = 10;
  track.chain->pointBySpeed = 2;
  Modules::speedGame = 1;
  Modules::xPointPlayer = 3;
  Modules::gameGuide = "NO";
  Modules::statusGame = StatusGame::play;
  track.chain->ResetTerrain();

  track.Step(50);  // 1 s: 10 units, × 2 points, × 3
  EXPECT_NEAR(Modules::scorePlayer, 60, 1e-3f);
  EXPECT_EQ(text->GetText(), "0000060");

  // No score in the tutorial, though the world still moves.
  Modules::gameGuide = "YES";
  float depth = track.Depth(0);
  track.Step(10);
  EXPECT_NEAR(Modules::scorePlayer, 60, 1e-3f);
  EXPECT_LT(track.Depth(0), depth);
}

TEST(TerrainChain, ScoreTextRoundsHalvesToEvenAndPadsToSevenDigits) {
  struct Case {
    double score;
    const char* text;
  };
  for (const Case& c : {Case{0, "0000000"}, Case{1234, "0001234"}, Case{12345678, "12345678"}, Case{2.5, "0000002"},
                        Case{3.5, "0000004"}, Case{9999999.6, "10000000"}}) {
    char buffer[32];
    game::FormatScoreText(c.score, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.text) << c.score;
  }
}

TEST(TerrainChain, CrashKnockBackMovesTheChainThreeUnitsOncePerCrash) {
  TrackFixture track = MakeTrack();
  track.chain->ResetTerrain();
  Modules::statusGame = StatusGame::over;
  track.Step(12);
  EXPECT_NEAR(track.Depth(0), 3.0f, 1e-4f);  // 12 × 0.25, not yet beyond 3
  EXPECT_FALSE(Modules::runGameOverEffect);
  track.Step(1);
  EXPECT_NEAR(track.Depth(0), 3.25f, 1e-4f);
  EXPECT_TRUE(Modules::runGameOverEffect);
  track.Step(10);
  EXPECT_NEAR(track.Depth(0), 3.25f, 1e-4f);

  // A continue clears the flags; the next crash knocks back again from where the chain stands.
  Modules::RebornGame();
  Modules::statusGame = StatusGame::over;
  track.Step(13);
  EXPECT_NEAR(track.Depth(0), 6.5f, 1e-4f);

  // An empty chain (a bonus road run out) has nothing to knock back.
  Modules::RebornGame();
  Modules::statusGame = StatusGame::over;
  track.chain->listShowTerrain.clear();
  track.Step(3);
  EXPECT_FALSE(Modules::runGameOverEffect);
}

}  // namespace
}  // namespace plimbury_test
