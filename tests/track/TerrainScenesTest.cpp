// Changing scenes: the bonus road's rewind and turn, and the change of scene after a balloon flight.
#include <gtest/gtest.h>

#include <set>

#include "TrackFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

TrackFixture MakeScenes() {
  return TrackFixture({{"A0"}, {"A1"}, {"A2"}, {"A3"}, {"A4"}, {"B0"}, {"D0"}, {"C0"}, {"C1"}, {"C2"}, {"C3"}, {"C4"},
                       {"C5"}, {"C6"}},
                      {{"A0", "A1", "A2", "A3", "A4"},
                       {"B0", "B0", "B0", "B0", "B0"},
                       {"C0", "C1", "C2", "C3", "C4", "C5", "C6"},
                       {"D0", "D0", "D0", "D0", "D0"}},
                      {0, 1, 3}, {2});
}

TEST(TerrainScenes, BonusSceneStandsStillThenRewindsFasterUntilItTurnsOntoTheRoad) {
  TrackFixture track = MakeScenes();
  engine::GameObject* fakeCity = track.Engine().CreateObject("FakeCity");
  Modules::panelFakeCity = fakeCity;
  Modules::statusGame = StatusGame::bonusEffect;
  Modules::useBonus = true;
  Modules::speedGame = 0.9f;
  track.chain->ResetTerrain();
  track.chain->SetBonusScene();

  EXPECT_FALSE(fakeCity->ActiveSelf());
  EXPECT_EQ(track.chain->indexScenesNow, 2);
  EXPECT_EQ(track.chain->runFront, -1);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0);
  // The last slot at the hero, each earlier one behind it.
  EXPECT_EQ(track.ChainCodes(), (std::vector<std::string>{"C6", "C5", "C4", "C3", "C2"}));
  EXPECT_FLOAT_EQ(track.Depth(0), 0);
  EXPECT_FLOAT_EQ(track.Depth(4), -40);

  // 1.5 s of standing still, then 0.75 more every 0.25 s.
  track.StepSeconds(1.4f);
  EXPECT_FLOAT_EQ(track.Depth(0), 0);
  track.StepSeconds(0.16f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
  track.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
  EXPECT_GT(track.Depth(0), 0);  // streaming towards +z

  // Run until the chain turns: the speed comes back at once and the road begins.
  ASSERT_TRUE([&] {
    for (int frame = 0; frame < 3000 && !Modules::startBonusRoad; ++frame) track.Step(1);
    return Modules::startBonusRoad;
  }());
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
  EXPECT_EQ(track.chain->runFront, 1);
  EXPECT_FALSE(track.chain->IsInvoking("UpdateSpeedBack"));
  auto codes = track.ChainCodes();
  // The turn takes out the furthest segment, reverses the rest (slot 0 first) and lays the next slot.
  EXPECT_EQ(codes, (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"}));
  for (size_t i = 1; i < codes.size(); ++i) EXPECT_NEAR(track.Depth(i) - track.Depth(i - 1), 10, 1e-3f);

  // Forward to the scene's end: while the bonus runs nothing more is laid and the chain shrinks.
  Modules::statusGame = StatusGame::play;
  Modules::startBonusRoad = false;
  Modules::speedGame = 5;
  track.chain->numEditSpeed = 10;
  track.StepSeconds(20);
  EXPECT_TRUE(track.chain->listShowTerrain.empty());

  // The end of the bonus (which clears useBonus first) returns to the scene in use before it.
  Modules::useBonus = false;
  track.chain->SetNewScene(-1);
  EXPECT_TRUE(fakeCity->ActiveSelf());
  EXPECT_EQ(track.chain->indexScenesNow, 0);
  EXPECT_EQ(track.chain->maxShowTerrainFront, 4);
  EXPECT_EQ(track.chain->listShowTerrain.size(), 4u);
  EXPECT_FLOAT_EQ(track.Depth(0), 0);
}

TEST(TerrainScenes, BalloonSceneChangeDrawsAnotherNormalSceneAtTheSameSlot) {
  TrackFixture track = MakeScenes();
  track.chain->ResetTerrain();
  std::set<int> drawn;
  for (int i = 0; i < 30; ++i) {
    int before = track.chain->indexScenesNow;
    track.chain->runCodeTerrain = 3;
    track.chain->SetNewScene(-1);
    EXPECT_NE(track.chain->indexScenesNow, before);
    EXPECT_NE(track.chain->indexScenesNow, 2);  // never the bonus scene
    drawn.insert(track.chain->indexScenesNow);
    EXPECT_EQ(track.chain->runCodeTerrain, 2);  // went on from slot 3: 3, 4, then 0 and 1 wrapped
    EXPECT_EQ(track.chain->listShowTerrain.size(), 4u);
    track.chain->runCodeTerrain = 3;
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 3}));
}

}  // namespace
}  // namespace plimbury_test
