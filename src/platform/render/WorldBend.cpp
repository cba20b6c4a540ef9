#include "platform/render/WorldBend.h"

#include <algorithm>

namespace engine::render {

engine::Vector3 ApplyBend(const WorldBend& bend, const engine::Vector3& viewPoint) {
  // Our view space looks down -z, so depth in front is -z.
  const float depth = -viewPoint.z;
  const float dx = std::max(0.0f, depth - bend.biasX);
  const float dy = std::max(0.0f, depth - bend.biasY);
  return {viewPoint.x + bend.bendX * dx * dx, viewPoint.y + bend.bendY * dy * dy, viewPoint.z};
}

}  // namespace engine::render
