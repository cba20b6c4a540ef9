// A run the player starts and then leaves alone: the hero runs, the track lays segments and scores
// the distance, and the first obstacle in the middle lane ends the run with a crash.
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "platform/input/InputSystem.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST(HeroOnlyRuns, RunsScoresLaysSegmentsAndCrashes) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene, 30));
  harness.StepSeconds(1);
  Modules::gameGuide = "NO";  // a player past the tutorial, which waits for the swipes it teaches
  auto* input = harness.Engine().GetSystem<engine::input::InputSystem>();
  ASSERT_NE(input, nullptr);
  input->Tap(240, 400);
  ASSERT_TRUE(harness.StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10));
  const int laidAtStart = game::Stats().segmentsLaid;
  ASSERT_TRUE(harness.StepUntil([] { return game::Stats().crashes > 0; }, 60)) << "no crash within a minute";
  EXPECT_GT(Modules::scorePlayer, 0) << "the distance was scored";
  EXPECT_GT(game::Stats().segmentsLaid, laidAtStart) << "segments were laid ahead while running";
  EXPECT_EQ(game::Stats().runs, 1);
}

}  // namespace
}  // namespace plimbury_test
