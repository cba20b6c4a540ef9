#include "app/AutoplayLanes.h"

#include <algorithm>
#include <cstdlib>

namespace game::app {

float AutoplayLanes::WallAhead(int lane, float joinZ, bool withAvoid) const {
  const float fromZ = heroZ_;
  float nearest = fromZ + 1000;
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.lane != lane || obstacle.farZ < fromZ - 1) continue;
    // A pick-up to leave alone ends the lane's room as a wall does, so the bot is out of its lane
    // in time instead of hoping to jump over it; one already at the hero is taken or missed, and
    // no longer a reason to leave.
    const bool wall = obstacle.kind == ObstacleKind::Wall || obstacle.kind == ObstacleKind::MovingTrain ||
                      (withAvoid && obstacle.kind == ObstacleKind::Avoid && obstacle.nearZ > fromZ + 0.5f);
    // A ramp train is a way up to its roof for a hero in its lane before the ramp starts; one who
    // gets there later meets the ramp's side, so from the ramp's end on its body is a wall.
    const bool ramp = obstacle.kind == ObstacleKind::RampTrain && obstacle.nearZ < joinZ;
    float blockZ = 0;
    if (wall)
      blockZ = obstacle.kind == ObstacleKind::MovingTrain ? fromZ + (obstacle.nearZ - fromZ) * 0.5f : obstacle.nearZ;
    else if (ramp)
      blockZ = obstacle.rampEndZ;
    else
      continue;
    if (blockZ < nearest) nearest = std::max(blockZ, fromZ);
  }
  return nearest;
}

bool AutoplayLanes::LaneFreeNear(int lane, float fromZ, float toZ) const {
  if (lane < -1 || lane > 1) return false;
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.lane != lane) continue;
    if (obstacle.kind == ObstacleKind::Low || obstacle.kind == ObstacleKind::High) continue;
    float nearZ = obstacle.kind == ObstacleKind::RampTrain ? obstacle.rampEndZ : obstacle.nearZ;
    if (obstacle.kind == ObstacleKind::MovingTrain) nearZ -= (nearZ - fromZ) * 0.5f;
    // A balloon is a pick-up, not a body: once it is behind the hero's back it is no longer in the way.
    const float clearBehind = obstacle.kind == ObstacleKind::Avoid ? fromZ + kAvoidPassed : fromZ;
    if (nearZ < toZ && obstacle.farZ > clearBehind) return false;
  }
  return true;
}

int AutoplayLanes::CoinsAhead(int lane, float fromZ, float toZ) const {
  int count = 0;
  for (const TrackCoin& coin : track_.Coins())
    if (coin.lane == lane && coin.z > fromZ && coin.z < toZ) ++count;
  // A pick-up to leave alone weighs like a dozen coins the other way.
  for (const TrackObstacle& obstacle : track_.Obstacles())
    if (obstacle.kind == ObstacleKind::Avoid && obstacle.lane == lane && obstacle.farZ > fromZ && obstacle.nearZ < toZ)
      count -= 12;
  return count;
}

int AutoplayLanes::PickupsAhead(int lane, float fromZ, float toZ) const {
  int worth = 0;
  for (const TrackPickup& pickup : track_.Pickups())
    if (pickup.lane == lane && pickup.z > fromZ && pickup.z < toZ) worth += pickup.worth;
  return worth;
}

bool AutoplayLanes::BarrierClose(int lane) const {
  for (const TrackObstacle& obstacle : track_.Obstacles())
    if (obstacle.lane == lane && (obstacle.kind == ObstacleKind::Low || obstacle.kind == ObstacleKind::High) &&
        obstacle.farZ > heroZ_ - 0.5f && obstacle.nearZ < heroZ_ + speed_ * kLaneChangeSeconds + 1.5f)
      return true;
  return false;
}

LaneChoice AutoplayLanes::Choose(int lane) const {
  LaneChoice choice;
  choice.target = lane;
  choice.wallHere = WallAhead(lane, kInLane);
  const float changeEnd = heroZ_ + speed_ * 0.3f + 2.5f;
  float best = -1e9f;
  for (int candidate = -1; candidate <= 1; ++candidate) {
    const int step = candidate > lane ? 1 : (candidate < lane ? -1 : 0);
    bool reachable = true;
    for (int through = lane + step; step != 0; through += step) {
      if (!LaneFreeNear(through, heroZ_ - 2.5f, changeEnd + 4.0f * static_cast<float>(std::abs(through - lane) - 1)))
        reachable = false;
      if (through == candidate) break;
    }
    if (!reachable) continue;
    const int across = std::abs(candidate - lane);
    // Where the hero is in the candidate lane: a ramp or a pick-up nearer than that is missed.
    const float reachZ =
        candidate == lane ? kInLane : heroZ_ + 1 + (speed_ * kLaneChangeSeconds + 1) * static_cast<float>(across);
    const float room = std::min(WallAhead(candidate, reachZ) - heroZ_, kSeeAhead);
    // A key or power-up counts only if the hero gets into its lane before it passes, and only
    // before the lane's next wall: it is never bought with a crash.
    const int gain = CoinsAhead(candidate, heroZ_ + 1, heroZ_ + room) +
                     PickupsAhead(candidate, std::max(reachZ, heroZ_ + 1), heroZ_ + room);
    const float score = room + 2.5f * static_cast<float>(gain) - 3.0f * static_cast<float>(across) -
                        0.5f * static_cast<float>(std::abs(candidate));
    if (score > best + 1e-3f) {
      best = score;
      choice.target = candidate;
    }
  }
  const float stayEnd = std::min(choice.wallHere, heroZ_ + kSeeAhead);
  const float stay = std::min(choice.wallHere - heroZ_, kSeeAhead) +
                     2.5f * static_cast<float>(CoinsAhead(lane, heroZ_ + 1, stayEnd) +
                                               PickupsAhead(lane, heroZ_ + 1, stayEnd)) -
                     0.5f * static_cast<float>(std::abs(lane));
  const bool inDanger = choice.wallHere < heroZ_ + speed_ * 0.55f + 5;
  // A barrier about to be jumped or rolled under is met before a lane change would be done: the
  // change waits, unless a wall leaves no choice.
  choice.change = choice.target != lane && (inDanger || (best > stay + 4 && !BarrierClose(lane)));
  return choice;
}

}  // namespace game::app
