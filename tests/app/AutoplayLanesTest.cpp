// The bot's lane choice on small track views: it goes for a key or power-up it can reach before
// the next wall, never for one it would have to crash or miss to take, and leaves a pick-up to
// avoid by changing lanes in time.
#include <gtest/gtest.h>

#include <vector>

#include "app/AutoplayLanes.h"

namespace plimbury_test {
namespace {

using game::app::AutoplayLanes;
using game::app::AutoplayTrack;
using game::app::ObstacleKind;
using game::app::TrackCoin;
using game::app::TrackObstacle;
using game::app::TrackPickup;

constexpr float kSpeed = 20;  // track units per second at the start of a run
constexpr int kKey = 24;

struct LaneCase {
  const char* name;
  int heroLane;
  std::vector<TrackObstacle> obstacles;
  std::vector<TrackPickup> pickups;
  bool change;
  int target;
};

TEST(AutoplayLanes, GoesForKeysItCanReachSafely) {
  const std::vector<LaneCase> cases = {
      {"key in the own lane: stays", 0, {}, {{0, 25, 0, kKey}}, false, 0},
      {"key in the next lane", 0, {}, {{1, 25, 0, kKey}}, true, 1},
      {"key two lanes over", -1, {}, {{1, 30, 0, kKey}}, true, 1},
      {"key in the next lane, too close to reach", 0, {}, {{1, 3, 0, kKey}}, false, 0},
      {"key behind a train in its lane", 0, {{ObstacleKind::Wall, 1, 10, 40}}, {{1, 45, 0, kKey}}, false, 0},
      {"way to the key blocked beside the hero", 0, {{ObstacleKind::Wall, 1, -5, 30}}, {{1, 35, 0, kKey}}, false, 0},
  };
  for (const LaneCase& c : cases) {
    AutoplayTrack track;
    track.Set(c.obstacles, {}, c.pickups);
    const game::app::LaneChoice choice = AutoplayLanes(track, 0, kSpeed).Choose(c.heroLane);
    EXPECT_EQ(choice.change, c.change) << c.name;
    if (c.change) {
      EXPECT_EQ(choice.target, c.target) << c.name;
    }
  }
}

TEST(AutoplayLanes, KeyOutweighsARowOfCoins) {
  AutoplayTrack track;
  std::vector<TrackCoin> coins;
  for (int i = 0; i < 8; ++i) coins.push_back({-1, 10.0f + 2.5f * static_cast<float>(i), 1});
  track.Set({}, coins, {{1, 20, 0, kKey}});
  const game::app::LaneChoice choice = AutoplayLanes(track, 0, kSpeed).Choose(0);
  EXPECT_TRUE(choice.change);
  EXPECT_EQ(choice.target, 1);
}

TEST(AutoplayLanes, RampAheadInTheNextLaneIsAWayUp) {
  // Trains in the own lane and the left one; the right lane's ramp starts far enough ahead to be
  // joined at its foot, so it is the way through, not a wall.
  AutoplayTrack track;
  TrackObstacle ramp{ObstacleKind::RampTrain, 1, 20, 70, 32};
  track.Set({{ObstacleKind::Wall, 0, 32, 70}, {ObstacleKind::Wall, -1, 32, 70}, ramp}, {}, {});
  const game::app::LaneChoice choice = AutoplayLanes(track, 0, kSpeed).Choose(0);
  EXPECT_TRUE(choice.change);
  EXPECT_EQ(choice.target, 1);
}

TEST(AutoplayLanes, LeavesTheLaneOfAPickUpToAvoid) {
  AutoplayTrack track;
  track.Set({{ObstacleKind::Avoid, 0, 30, 32}}, {}, {});
  const game::app::LaneChoice choice = AutoplayLanes(track, 0, kSpeed).Choose(0);
  EXPECT_TRUE(choice.change);
  EXPECT_NE(choice.target, 0);
  // It is no crash: the board is not called for it.
  EXPECT_GT(AutoplayLanes(track, 0, kSpeed).WallAhead(0, AutoplayLanes::kInLane, false), 100);
}

TEST(AutoplayLanes, ABarrierAboutToBeJumpedHoldsALaneChangeForAKey) {
  AutoplayTrack track;
  track.Set({{ObstacleKind::Low, 0, 2, 3}}, {}, {{1, 30, 0, kKey}});
  EXPECT_FALSE(AutoplayLanes(track, 0, kSpeed).Choose(0).change);
  // Once it is passed the change goes ahead.
  track.Set({{ObstacleKind::Low, 0, -3, -2}}, {}, {{1, 25, 0, kKey}});
  EXPECT_TRUE(AutoplayLanes(track, 0, kSpeed).Choose(0).change);
}

}  // namespace
}  // namespace plimbury_test
