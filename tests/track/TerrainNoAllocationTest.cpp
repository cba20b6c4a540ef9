// A run's frames move the chain, recycle segments, re-arm them and count the score without
// allocating: the frames of a running chain allocate no more than the frames of a chain at rest.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "support/AllocationCounter.h"
#include "platform/ui/Text.h"

namespace plimbury_test {
namespace {

using game::Modules;

long AllocationsOver(TrackFixture& track, int frames) {
  long before = AllocationCount();
  track.Step(frames);
  return AllocationCount() - before;
}

TEST(TerrainNoAllocation, RunningFramesAllocateNoMoreThanFramesAtRest) {
  std::vector<FixtureSegment> segments;
  std::vector<std::string> codes;
  for (int i = 0; i < 8; ++i) {
    segments.push_back({"S" + std::to_string(i), 10, true, {}, 0});
    codes.push_back("S" + std::to_string(i));
  }
  segments[6].alternates = {"S1"};  // alternates are drawn on the way
  segments[6].percentRan = 50;
  segments.push_back({"C0"});
  TrackFixture track(segments, {codes, codes, {"C0", "C0", "C0", "C0", "C0"}});
  // Every segment has objects to re-arm a few per frame.
  for (const auto& row : track.pool->listUseTerrain)
    for (const auto& segment : row.listTerrain) {
      engine::GameObject* displays = track.Engine().CreateObject("ContainDisplays", &segment->Owner());
      for (int i = 0; i < 25; ++i) track.Engine().CreateObject("Coin", displays);
      segment->containDisplays = displays;
      segment->GetStart();
    }
  engine::GameObject* label = track.Engine().CreateObject("TextScorePlay");
  label->AddComponent<engine::ui::Text>()->SetText("0000000");
  Modules::textScorePlay = label;
  track.chain->numEditSpeed = 30;
  Modules::speedGame = 1;
  track.chain->ResetTerrain();
  track.Step(20);

  long atRest = AllocationsOver(track, 300);
  Modules::statusGame = game::StatusGame::play;
  track.Step(20);
  std::string firstBefore = track.ChainCodes().front();
  long running = AllocationsOver(track, 300);  // 180 units: some twenty segments recycled
  EXPECT_NE(track.ChainCodes().front(), firstBefore);
  EXPECT_LE(running, atRest) << "running " << running << ", at rest " << atRest;
}

}  // namespace
}  // namespace plimbury_test
