/*
 * Answers geometric questions about colliders without a physics world. ComputeGeometry turns an
 * authored shape and its transform into world-space measurements, and the other functions take
 * that result for bounds, containment, ray and sphere tests. Boxes are handled by moving the query
 * into the box's own frame, and capsules as a segment with a radius. Ray directions must have unit
 * length, since the results are used as distances.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Transform.h"

namespace engine::physics {

namespace {

Vector3 AxisVector(int axis) {
  Vector3 v(0, 0, 0);
  v[axis] = 1;
  return v;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
  Vector3 ab = b - a;
  float lengthSquared = glm::dot(ab, ab);
  // Both ends coincide when a capsule has no straight part; returning here avoids dividing by
  // zero.
  if (lengthSquared <= 0) return a;
  float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
  return a + ab * t;
}

// Solves the quadratic for a unit direction and gives the nearer root, which is negative when the
// entry lies behind the origin. From 3 units away, straight at a radius of 1: b is -3, c is 8, h
// is 1 and t is 2. Callers must check the sign, and t is set only on true.
bool RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& direction, float& t) {
  Vector3 oc = origin - center;
  float b = glm::dot(oc, direction);
  float c = glm::dot(oc, oc) - radius * radius;
  float h = b * b - c;
  if (h < 0) return false;
  t = -b - std::sqrt(h);
  return true;
}

// Clips the ray against three pairs of faces: it is inside the box between the last entry and the
// first exit. Rotating into the box's frame keeps lengths, so tNear is also the world distance.
bool RayBox(const ColliderGeometry& g, const Vector3& origin, const Vector3& direction, float maxDistance,
            float& distance, Vector3& normal) {
  Quaternion toLocal = glm::inverse(g.rotation);
  Vector3 o = toLocal * (origin - g.center);
  Vector3 d = toLocal * direction;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it misses unless it already runs
    // between them.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -g.halfExtents[i] || o[i] > g.halfExtents[i]) return false;
      continue;
    }
    float t1 = (-g.halfExtents[i] - o[i]) / d[i];
    float t2 = (g.halfExtents[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      // The axis entered last is the face that is hit, which gives the normal.
      nearAxis = i;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return false;
  Vector3 localNormal(0, 0, 0);
  // The normal faces against the ray: moving towards +x enters through the -x face.
  localNormal[nearAxis] = d[nearAxis] > 0 ? -1.0f : 1.0f;
  distance = tNear;
  normal = g.rotation * localNormal;
  return true;
}

// Takes the nearest of three candidates: the side and the two cap spheres. Testing whole spheres
// is enough, because they lie inside the capsule and cannot be entered before its surface.
bool RayCapsule(const ColliderGeometry& g, const Vector3& origin, const Vector3& direction, float maxDistance,
                float& distance, Vector3& normal) {
  Vector3 a = g.SegmentA();
  Vector3 b = g.SegmentB();
  float r = g.radius;
  float best = std::numeric_limits<float>::infinity();
  // The side: points at distance r from the infinite axis, between the caps.
  Vector3 ba = b - a;
  Vector3 oa = origin - a;
  float baba = glm::dot(ba, ba);
  if (baba > 1e-12f) {
    float bard = glm::dot(ba, direction);
    float baoa = glm::dot(ba, oa);
    float rdoa = glm::dot(direction, oa);
    float oaoa = glm::dot(oa, oa);
    float qa = baba - bard * bard;
    float qb = baba * rdoa - baoa * bard;
    float qc = baba * oaoa - baoa * baoa - r * r * baba;
    float h = qb * qb - qa * qc;
    // qa nears zero when the ray runs along the axis; then only the caps can be hit.
    if (qa > 1e-12f && h >= 0) {
      float t = (-qb - std::sqrt(h)) / qa;
      // This is the hit's place along the axis scaled by the segment's length, so the straight
      // part runs from 0 to baba.
      float y = baoa + t * bard;
      if (t >= 0 && y > 0 && y < baba) best = t;
    }
  }
  float t;
  if (RaySphere(a, r, origin, direction, t) && t >= 0) best = std::min(best, t);
  if (RaySphere(b, r, origin, direction, t) && t >= 0) best = std::min(best, t);
  if (!(best <= maxDistance)) return false;
  Vector3 point = origin + direction * best;
  Vector3 out = point - ClosestOnSegment(a, b, point);
  float length = glm::length(out);
  // A hit on the axis itself, possible with a zero radius, has no outward direction, so the normal
  // faces back along the ray.
  normal = length > 1e-12f ? out / length : -direction;
  distance = best;
  return true;
}

}  // namespace

Vector3 ColliderGeometry::SegmentA() const { return center - rotation * (AxisVector(axis) * halfSegment); }
Vector3 ColliderGeometry::SegmentB() const { return center + rotation * (AxisVector(axis) * halfSegment); }

ColliderGeometry ComputeGeometry(const ShapeDescription& shape, const Transform& transform) {
  ColliderGeometry g;
  g.kind = shape.kind;
  g.rotation = transform.Rotation();
  g.center = transform.TransformPoint(shape.center);
  // Mirrored objects have negative scale, but sizes must stay positive.
  Vector3 scale = glm::abs(transform.LossyScale());
  switch (shape.kind) {
    case ShapeKind::Box:
      g.halfExtents = shape.size * scale * 0.5f;
      break;
    case ShapeKind::Sphere:
      // A sphere stays round under uneven scale by taking the largest factor.
      g.radius = shape.radius * std::max({scale.x, scale.y, scale.z});
      break;
    case ShapeKind::Capsule: {
      int axis = std::clamp(shape.direction, 0, 2);
      float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      g.axis = axis;
      g.radius = shape.radius * across;
      // The height includes the caps. Radius 0.5 and height 2 leave a half segment of 0.5;
      // doubling only the width makes the radius 1 and the segment 0, which is a ball.
      g.halfSegment = std::max(0.0f, shape.height * scale[axis] * 0.5f - g.radius);
      break;
    }
  }
  return g;
}

bool GeometryIsFinite(const ColliderGeometry& g) {
  float sum = g.center.x + g.center.y + g.center.z + g.rotation.x + g.rotation.y + g.rotation.z + g.rotation.w +
              g.halfExtents.x + g.halfExtents.y + g.halfExtents.z + g.radius + g.halfSegment;
  // Any NaN or infinity makes the sum NaN or infinite; finite values this large do not occur.
  return std::isfinite(sum);
}

Bounds GeometryBounds(const ColliderGeometry& g) {
  switch (g.kind) {
    case ShapeKind::Box: {
      glm::mat3 basis = glm::mat3_cast(g.rotation);
      Vector3 extent(0, 0, 0);
      // Each local axis adds its reach along the world axes: half extents 2, 1, 1 turned 45
      // degrees about z reach 0.707 * 2 + 0.707 * 1, about 2.12, along x.
      for (int column = 0; column < 3; ++column) extent += glm::abs(basis[column]) * g.halfExtents[column];
      return Bounds::FromMinMax(g.center - extent, g.center + extent);
    }
    case ShapeKind::Sphere:
      return Bounds::FromMinMax(g.center - Vector3(g.radius), g.center + Vector3(g.radius));
    case ShapeKind::Capsule: {
      Vector3 a = g.SegmentA();
      Vector3 b = g.SegmentB();
      return Bounds::FromMinMax(glm::min(a, b) - Vector3(g.radius), glm::max(a, b) + Vector3(g.radius));
    }
  }
  return {};
}

bool GeometryContains(const ColliderGeometry& g, const Vector3& point) {
  switch (g.kind) {
    case ShapeKind::Box: {
      Vector3 local = glm::inverse(g.rotation) * (point - g.center);
      return std::abs(local.x) <= g.halfExtents.x && std::abs(local.y) <= g.halfExtents.y &&
             std::abs(local.z) <= g.halfExtents.z;
    }
    case ShapeKind::Sphere: {
      Vector3 d = point - g.center;
      return glm::dot(d, d) <= g.radius * g.radius;
    }
    case ShapeKind::Capsule: {
      Vector3 d = point - ClosestOnSegment(g.SegmentA(), g.SegmentB(), point);
      return glm::dot(d, d) <= g.radius * g.radius;
    }
  }
  return false;
}

bool RayHitsGeometry(const ColliderGeometry& g, const Vector3& origin, const Vector3& direction, float maxDistance,
                     float& distance, Vector3& normal) {
  // A ray that starts inside or on the surface reports no hit, so the tests below look only for an
  // entry.
  if (GeometryContains(g, origin)) return false;
  switch (g.kind) {
    case ShapeKind::Box:
      return RayBox(g, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Sphere: {
      float t;
      // The order matters: t has no value until RaySphere returns true.
      if (!RaySphere(g.center, g.radius, origin, direction, t) || t < 0 || t > maxDistance) return false;
      distance = t;
      Vector3 out = origin + direction * t - g.center;
      float length = glm::length(out);
      normal = length > 1e-12f ? out / length : -direction;
      return true;
    }
    case ShapeKind::Capsule:
      return RayCapsule(g, origin, direction, maxDistance, distance, normal);
  }
  return false;
}

bool SphereTouchesGeometry(const ColliderGeometry& g, const Vector3& center, float radius) {
  switch (g.kind) {
    case ShapeKind::Box: {
      Vector3 local = glm::inverse(g.rotation) * (center - g.center);
      // The closest point of the box to the sphere's centre. A centre inside the box is its own
      // closest point, so the distance is 0 and they touch.
      Vector3 nearest = glm::clamp(local, -g.halfExtents, g.halfExtents);
      Vector3 d = local - nearest;
      return glm::dot(d, d) <= radius * radius;
    }
    case ShapeKind::Sphere: {
      Vector3 d = center - g.center;
      float reach = radius + g.radius;
      return glm::dot(d, d) <= reach * reach;
    }
    case ShapeKind::Capsule: {
      Vector3 d = center - ClosestOnSegment(g.SegmentA(), g.SegmentB(), center);
      // Growing the capsule by the sphere's radius reduces the test to a point against a segment;
      // just touching counts.
      float reach = radius + g.radius;
      return glm::dot(d, d) <= reach * reach;
    }
  }
  return false;
}

}  // namespace engine::physics
