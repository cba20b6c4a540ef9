#pragma once
// A collider's shape placed in the world (scale folded into its dimensions), and the exact tests the
// queries run on it. Contacts use the same placement, so queries and contacts agree.
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/Collider.h"

namespace engine {

class Transform;

namespace physics {

struct ColliderGeometry {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{0, 0, 0};        // world centre of the shape
  Quaternion rotation{1, 0, 0, 0};  // world rotation of the collider's object
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere and capsule
  float halfSegment = 0;                  // capsule: half the distance between the cap centres
  int axis = 1;                           // capsule axis in the object's frame

  // Capsule cap centres (both equal the centre for a sphere-like capsule).
  Vector3 SegmentA() const;
  Vector3 SegmentB() const;
};

ColliderGeometry ComputeGeometry(const ShapeDescription& shape, const Transform& transform);
// False when a NaN or an infinity crept into the placement (a bad transform write).
bool GeometryIsFinite(const ColliderGeometry& geometry);
Bounds GeometryBounds(const ColliderGeometry& geometry);
// Inclusive: a point on the surface is inside.
bool GeometryContains(const ColliderGeometry& geometry, const Vector3& point);
// A ray with a unit direction. False when the ray starts inside the shape or misses within maxDistance.
bool RayHitsGeometry(const ColliderGeometry& geometry, const Vector3& origin, const Vector3& direction,
                     float maxDistance, float& distance, Vector3& normal);
bool SphereTouchesGeometry(const ColliderGeometry& geometry, const Vector3& center, float radius);

}  // namespace physics
}  // namespace engine
