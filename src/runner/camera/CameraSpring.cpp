/*
 * Stateless arithmetic for the camera: the spring's only memory is the velocity its caller keeps,
 * so position and angles each need their own.
 */
#include "runner/camera/CameraSpring.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target, engine::Vector3& velocity,
                           float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x); for dt of zero or more the divisor is at least 1, so long frames stay
  // stable.
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vector3 change = current - target;
  const engine::Vector3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  engine::Vector3 result = target + (change + temp) * k;
  // A positive dot product means the result lies beyond the target as seen from the start.
  if (glm::dot(target - current, result - target) > 0) {
    result = target;
    velocity = engine::Vector3(0, 0, 0);
  }
  return result;
}

float RoofCompensation::OffsetY(float deltaY, float followedY) const {
  const float base = followedY < heightBasic ? heightUnder : heightBasic;
  if (followedY >= base + heightMaxAllow) return deltaY;
  // With the defaults, a followed height of 4 gives (4 + 1) / 2.5 = 2 off the offset.
  return deltaY - (followedY - base) / numConver;
}

engine::Vector3 NearestTurn(const engine::Vector3& angles, const engine::Vector3& reference) {
  engine::Vector3 shifted = angles;
  for (int axis = 0; axis < 3; ++axis) {
    // Angle 350 against reference 10 gives -0.94, rounded to -1 turn: -10.
    const float turns = std::nearbyint((reference[axis] - angles[axis]) / 360.0f);
    shifted[axis] = angles[axis] + turns * 360.0f;
  }
  return shifted;
}

}  // namespace game
