#pragma once
// The camera's follow spring and its roof compensation, as plain functions.
#include "platform/core/Math.h"

namespace game {

// A critically damped spring towards target over about smoothTime seconds (at least 0.0001), with no
// speed limit. velocity carries from call to call; a step that would pass the target stops on it.
engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target, engine::Vector3& velocity,
                           float smoothTime, float dt);

// The height offset under a roof: the camera rises only part as much as the followed object while
// that is below base + heightMaxAllow, where base is heightBasic, or heightUnder below heightBasic.
struct RoofCompensation {
  float heightBasic = -1;
  float heightUnder = -20.7f;
  float numConver = 2.5f;
  float heightMaxAllow = 15;

  float OffsetY(float deltaY, float followedY) const;
};

// Euler angles taken as plain numbers, each shifted by whole turns to within half a turn of the
// reference, so that reading 359.99 for a level camera does not start a sweep the long way round.
engine::Vector3 NearestTurn(const engine::Vector3& angles, const engine::Vector3& reference);

}  // namespace game
