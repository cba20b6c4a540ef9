// The saved track position, end to end: a run's resume point goes through the save store and the
// next launch lays the same chain at the same place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/track/TrackContent.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {
namespace {

using game::Modules;

game::TerrainController* StartTrack(GameHarness& harness) {
  EXPECT_TRUE(harness.WaitForScene("MainGame"));
  engine::GameObject* camera = harness.Find("MainCamera");
  EXPECT_NE(camera, nullptr);
  if (!camera) return nullptr;
  game::BuildTrackInScene(harness.Engine(), camera);
  auto* chain = camera->GetComponent<game::TerrainController>();
  chain->ResetTerrain();
  return chain;
}

struct Laid {
  std::vector<std::string> codes;
  float firstDepth;
};

Laid ChainOf(const game::TerrainController& chain) {
  Laid laid{{}, chain.listShowTerrain.front()->Owner().GetTransform().Position().z};
  for (const auto& segment : chain.listShowTerrain) laid.codes.push_back(segment->codeTerrain);
  return laid;
}

TEST(TrackResume, TheNextLaunchLaysTheSavedChainAtTheSavedPlace) {
  GameHarness harness;
  game::TerrainController* chain = StartTrack(harness);
  ASSERT_NE(chain, nullptr);
  // A fresh install starts at scene 0, slot 0, on the hero.
  EXPECT_EQ(chain->listShowTerrain.front()->codeTerrain, "RY01");
  EXPECT_FLOAT_EQ(ChainOf(*chain).firstDepth, 0);

  // Run a while in the harbour, past the tutorial (which would loop the first slots), far enough
  // to recycle a few segments.
  Modules::gameGuide = "NO";
  Modules::SaveGameGuide();
  Modules::indexTypeTerrain = 2;
  Modules::indexRunTerrain = 5;
  chain->ResetTerrain();
  Modules::statusGame = game::StatusGame::play;
  harness.StepSeconds(9.3f);
  Modules::statusGame = game::StatusGame::over;
  Modules::runGameOverEffect = true;  // no knock-back: the chain stands where the run ended

  engine::Vector4 point = chain->GetPointRunTerrain();
  ASSERT_GE(point.y, 0);
  Laid before = ChainOf(*chain);
  Modules::SaveRunTerrainPoint(point, chain->listCodeTerrain);

  harness.Restart();
  chain = StartTrack(harness);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(Modules::indexRunTerrain, static_cast<int>(point.y));
  EXPECT_EQ(chain->indexScenesNow, 2);
  Laid after = ChainOf(*chain);
  EXPECT_EQ(after.codes, before.codes);
  // Saved as thousandths: the depth comes back to within half a thousandth.
  EXPECT_NEAR(after.firstDepth, point.z, 5e-4f);
  EXPECT_NEAR(after.firstDepth, before.firstDepth, 5e-4f);
}

}  // namespace
}  // namespace plimbury_test
