#pragma once
// The autoplay bot's choice of lane: room before the next wall, coins, keys and power-ups on the
// way, and not too much swerving. Reads one frame's view of the track; keeps nothing.
#include "app/AutoplayTrack.h"

namespace game::app {

struct LaneChoice {
  int target = 0;       // the lane to be in
  bool change = false;  // a swipe towards it is due now
  float wallHere = 0;   // depth of the next wall in the hero's own lane
};

class AutoplayLanes {
 public:
  static constexpr float kInLane = -1e9f;  // joinZ of the hero's own lane
  static constexpr float kSeeAhead = 60;   // how far the bot plans, world units
  static constexpr float kLaneChangeSeconds = 0.25f;  // a swipe and the move across one lane
  // How much nearer than LaneFreeNear's fromZ a pick-up to leave alone may still be without
  // blocking a step into its lane (fromZ stands 2.5 behind the hero).
  static constexpr float kAvoidPassed = 2.0f;

  // speed: track units per second.
  AutoplayLanes(const AutoplayTrack& track, float heroZ, float speed) : track_(track), heroZ_(heroZ), speed_(speed) {}

  // Depth of the nearest thing in the lane the hero cannot jump or roll past, for a hero who is in
  // that lane from depth joinZ on. withAvoid: a pick-up to leave alone counts as one.
  float WallAhead(int lane, float joinZ, bool withAvoid = true) const;
  bool LaneFreeNear(int lane, float fromZ, float toZ) const;
  int CoinsAhead(int lane, float fromZ, float toZ) const;
  // Worth in coins of the keys and power-ups in the lane between the two depths.
  int PickupsAhead(int lane, float fromZ, float toZ) const;
  // A barrier to jump or roll in the lane nearer than a lane change would take.
  bool BarrierClose(int lane) const;

  LaneChoice Choose(int lane) const;

 private:
  const AutoplayTrack& track_;
  float heroZ_, speed_;
};

}  // namespace game::app
