#pragma once
// An axis-aligned box in world space. An empty box (a disabled or inactive collider) contains nothing.
#include "platform/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  bool empty = true;

  static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return Bounds{lo, hi, false}; }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return empty ? Vector3(0) : max - min; }
  Vector3 Extents() const { return Size() * 0.5f; }

  // Inclusive: a point on a face is inside.
  bool Contains(const Vector3& point) const {
    return !empty && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
  }
  bool Intersects(const Bounds& other) const {
    return !empty && !other.empty && min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
           max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
  }
};

}  // namespace engine
