// Which segment a slot gets: alternates at random or from a saved list, the tutorial loop, and the
// resume point that the next run starts from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrackFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

// Scene 0 has eight slots; slot 1 may be replaced by X (slot 5) or Y (slot 6).
TrackFixture MakeAlternateTrack(int percentRan, std::vector<std::string> alternates = {"X", "Y"}) {
  return TrackFixture({{"S0"}, {"S1", 10, true, std::move(alternates), percentRan}, {"S2"}, {"S3"}, {"S4"}, {"X"},
                       {"Y"}, {"S7"}, {"B0"}, {"C0"}},
                      {{"S0", "S1", "S2", "S3", "S4", "X", "Y", "S7"}, {"B0", "B0", "B0", "B0", "B0"},
                       {"C0", "C0", "C0", "C0", "C0", "C0"}});
}

int CountAlternatesLaid(TrackFixture& track, int resets) {
  int replaced = 0;
  for (int i = 0; i < resets; ++i) {
    track.chain->ResetTerrain();
    if (track.ChainCodes()[1] != "S1") ++replaced;
  }
  return replaced;
}

TEST(TerrainSlots, PercentRanDecidesHowOftenAnAlternateIsTried) {
  {
    TrackFixture never = MakeAlternateTrack(0);
    EXPECT_EQ(CountAlternatesLaid(never, 50), 0);
  }
  {
    TrackFixture always = MakeAlternateTrack(100);
    EXPECT_EQ(CountAlternatesLaid(always, 50), 50);
    std::set<std::string> seen;  // both alternates come up
    for (int i = 0; i < 40; ++i) {
      always.chain->ResetTerrain();
      seen.insert(always.ChainCodes()[1]);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"X", "Y"}));
  }
  {
    // An alternate with no instance of its code in the scene lays the default.
    TrackFixture missing = MakeAlternateTrack(100, {"Q"});
    EXPECT_EQ(CountAlternatesLaid(missing, 10), 0);
  }
}

TEST(TerrainSlots, SavedCodesAreConsumedOnePerSegmentThenTheDrawIsRandomAgain) {
  TrackFixture track = MakeAlternateTrack(100);
  // "S1" is the slot's own code (not an alternate): the default is laid and the code consumed.
  Modules::listCodeTerrain = "S0;Y;S2;S3";
  track.chain->ResetTerrain();
  EXPECT_EQ(track.ChainCodes(), (std::vector<std::string>{"S0", "Y", "S2", "S3"}));
  EXPECT_TRUE(track.chain->listCodeTerrain.empty());
  EXPECT_EQ(Modules::listCodeTerrain, "S0;Y;S2;S3");  // the saved copy stays

  Modules::listCodeTerrain = "S0;S1;S2;S3";
  track.chain->ResetTerrain();
  EXPECT_EQ(track.ChainCodes()[1], "S1");
}

TEST(TerrainSlots, AnAlternateNeverBorrowsASegmentTheChainIsAboutToLay) {
  // Slot 7 names the code of slot 1 as an alternate. Laid at slot 7, the chain's next slots are
  // 0, 1 and 2 (wrapping): borrowing slot 1's segment would lay it twice and tear a hole.
  TrackFixture track({{"S0"}, {"S1"}, {"S2"}, {"S3"}, {"S4"}, {"S5"}, {"S6"}, {"S7", 10, true, {"S1", "S5"}, 100},
                      {"B0"}, {"C0"}},
                     {{"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"}, {"B0", "B0", "B0", "B0", "B0"},
                      {"C0", "C0", "C0", "C0", "C0"}});
  track.chain->numEditSpeed = 25;
  Modules::speedGame = 1;
  Modules::statusGame = StatusGame::play;
  track.chain->ResetTerrain();
  for (int frame = 0; frame < 3000; ++frame) {
    track.Step(1);
    auto codes = track.ChainCodes();
    ASSERT_EQ(codes.size(), 4u);
    std::set<const game::TerrainInformation*> distinct;
    for (const auto& segment : track.chain->listShowTerrain) distinct.insert(segment.Get());
    ASSERT_EQ(distinct.size(), 4u) << "frame " << frame;
    for (size_t i = 1; i < 4; ++i) ASSERT_NEAR(track.Depth(i) - track.Depth(i - 1), 10, 1e-3f);
  }
}

TEST(TerrainSlots, TheTutorialLoopsOverTheFirstSlotsOfTheChain) {
  TrackFixture track = MakeAlternateTrack(0);
  Modules::gameGuide = "YES";
  track.chain->numEditSpeed = 50;
  Modules::speedGame = 1;
  Modules::statusGame = StatusGame::play;
  track.chain->ResetTerrain();
  std::set<std::string> laid;
  for (int frame = 0; frame < 1000; ++frame) {
    track.Step(1);
    for (const auto& code : track.ChainCodes()) laid.insert(code);
  }
  EXPECT_EQ(laid, (std::set<std::string>{"S0", "S1", "S2", "S3"}));
  EXPECT_FLOAT_EQ(Modules::scorePlayer, 0);
}

TEST(TerrainSlots, ResumePointReproducesTheChainOrFallsBackToAMenuSlot) {
  TrackFixture track({{"S0"}, {"S1"}, {"S2"}, {"S3", 10, false}, {"S4"}, {"S5"}, {"B0"}, {"C0"}},
                     {{"S0", "S1", "S2", "S3", "S4", "S5"}, {"B0", "B0", "B0", "B0", "B0"},
                      {"C0", "C0", "C0", "C0", "C0"}});
  Modules::indexRunTerrain = 1;
  Modules::pointRunTerrain = -2.5f;
  track.chain->ResetTerrain();
  ASSERT_EQ(track.ChainCodes(), (std::vector<std::string>{"S1", "S2", "S3", "S4"}));
  EXPECT_FLOAT_EQ(track.Depth(0), -2.5f);

  // First and second support the menu: the point is the first segment, with the chain's codes.
  engine::Vector4 point = track.chain->GetPointRunTerrain();
  EXPECT_EQ(point, engine::Vector4(0, 1, -2.5f, 0));
  EXPECT_EQ(track.chain->listCodeTerrain, "S1;S2;S3;S4");

  // The second lacks it and stands near: depth 0 and no hero height, codes kept.
  Modules::indexRunTerrain = 2;
  Modules::pointRunTerrain = 0;
  track.chain->ResetTerrain();
  point = track.chain->GetPointRunTerrain();
  EXPECT_EQ(point, engine::Vector4(0, 2, 0, 0));
  EXPECT_EQ(track.chain->listCodeTerrain, "S2;S3;S4;S5");

  // The first lacks it: the nearest earlier slot that has it, with no codes.
  Modules::indexRunTerrain = 3;
  track.chain->ResetTerrain();
  point = track.chain->GetPointRunTerrain();
  EXPECT_EQ(point, engine::Vector4(0, 2, 0, 0));
  EXPECT_TRUE(track.chain->listCodeTerrain.empty());

  // In a bonus scene there is no resume point.
  track.chain->SetBonusScene();
  EXPECT_EQ(track.chain->GetPointRunTerrain(), engine::Vector4(0, 0, 0, 0));

  // A saved slot past the scene's end starts at slot 0; a saved scene the pool lacks, at scene 0.
  Modules::indexRunTerrain = 40;
  track.chain->ResetTerrain();
  EXPECT_EQ(track.ChainCodes().front(), "S0");
  Modules::indexTypeTerrain = 9;
  Modules::indexRunTerrain = 2;
  track.chain->ResetTerrain();
  EXPECT_EQ(track.chain->indexScenesNow, 0);
  EXPECT_EQ(track.ChainCodes().front(), "S0");
}

}  // namespace
}  // namespace plimbury_test
