#pragma once
// The curved-world look: far geometry is pushed sideways and down (or up) by the square of its
// depth past a bias, so the track seems to fall away over a horizon. Every world shader applies
// the same formula, in view space, with d the depth in front of the camera:
//   x += bendX * max(0, d - biasX)^2      y += bendY * max(0, d - biasY)^2
// Physics and ray casts stay in the unbent world.
#include "platform/core/Math.h"

namespace engine::render {

struct WorldBend {
  float bendX = 0, bendY = 0;
  float biasX = 0, biasY = 0;
  friend bool operator==(const WorldBend&, const WorldBend&) = default;
};

// A view-space point after the bend (the shader's formula, for tests and picking).
engine::Vector3 ApplyBend(const WorldBend& bend, const engine::Vector3& viewPoint);

}  // namespace engine::render
