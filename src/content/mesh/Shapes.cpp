/*
 * Works out the corners of boxes, frustums, balls, capsules, extrusions and planes and passes them
 * to a MeshBuilder, along with the direction the face should look. The builder turns the winding
 * to match that direction, so the loops here only have to give quad corners in order round the
 * edge. Spheres and capsules share AddRoundBands and differ in the list of latitude rows they feed
 * it; extrusion caps come from Triangulate. The functions that return a mesh run one Add call on a
 * fresh builder, so their result is centred on the origin.
 */
#include "content/mesh/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/mesh/Triangulate.h"
#include "platform/core/Log.h"

namespace game::mesh {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// The unit vector along axis k (0 to 2), pointing the way the sign says.
Vector3 Axis(int k, float sign) {
  Vector3 v(0);
  v[k] = sign;
  return v;
}

Vector3 Centroid(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) { return (a + b + c + d) * 0.25f; }

}  // namespace

void AddBox(MeshBuilder& builder, const Vector3& size, const Color& color, float bevel) {
  // The absolute value lets a negative size give the same box.
  const Vector3 h = glm::abs(size) * 0.5f;
  const float smallest = std::min({h.x, h.y, h.z});
  // Staying just under half the smallest side keeps the main faces from shrinking to nothing or
  // turning inside out.
  const float b = std::clamp(bevel, 0.0f, smallest * 0.999f);
  // A corner of the box (signs s) as it sits on the face across axis k, pulled in by the bevel.
  auto corner = [&](const Vector3& s, int k) {
    // Full extent along k, reduced along the other two axes: for a 2x2x2 box with bevel 0.2,
    // corner (1,1,1) sits at (1, 0.8, 0.8) on the x face.
    Vector3 p;
    for (int j = 0; j < 3; ++j) p[j] = j == k ? s[j] * h[j] : s[j] * (h[j] - b);
    return p;
  };
  for (int k = 0; k < 3; ++k) {
    // The two axes that span the face, taken cyclically. The sign pairs below walk round its edge,
    // which is the order AddQuad needs.
    const int j = (k + 1) % 3, m = (k + 2) % 3;
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 s[4];
      const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int c = 0; c < 4; ++c) {
        s[c][k] = sign;
        s[c][j] = signs[c][0];
        s[c][m] = signs[c][1];
      }
      builder.AddQuad(corner(s[0], k), corner(s[1], k), corner(s[2], k), corner(s[3], k), Axis(k, sign), color);
    }
  }
  // Without a bevel the three positions of a corner coincide, so strips and corner triangles would
  // have no area.
  if (b <= 0) return;
  // The bevel strips along the twelve edges and the eight corner triangles.
  for (int k = 0; k < 3; ++k) {
    // The axis pairs (0,1), (1,2) and (2,0) with four sign choices each make the twelve edges; m
    // is the axis the edge runs along.
    const int j = (k + 1) % 3, m = (k + 2) % 3;
    for (float sk : {-1.0f, 1.0f}) {
      for (float sj : {-1.0f, 1.0f}) {
        Vector3 low(0), high(0);
        low[k] = high[k] = sk;
        low[j] = high[j] = sj;
        low[m] = -1;
        high[m] = 1;
        // Joins the rim of face k to the rim of face j, looking halfway between the two.
        builder.AddQuad(corner(low, k), corner(high, k), corner(high, j), corner(low, j),
                        glm::normalize(Axis(k, sk) + Axis(j, sj)), color);
      }
    }
  }
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vector3 s(sx, sy, sz);
        // The same box corner as it sits on its three faces; these points close the gap the strips
        // leave.
        builder.AddTriangle(corner(s, 0), corner(s, 1), corner(s, 2), glm::normalize(s), color);
      }
}

void AddCylinder(MeshBuilder& builder, float bottomRadius, float topRadius, float height, int segments,
                 const Color& color, bool caps) {
  segments = std::max(3, segments);
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // The upward tilt of the side's normal. With bottom radius 1, top radius 0 and height 2 it is
  // 0.5, so (1, 0.5) is perpendicular to the side's direction (-1, 2). A height of zero or less
  // gives no tilt and avoids dividing by zero.
  const float slope = height > 0 ? (bottomRadius - topRadius) / height : 0;
  auto ring = [&](float radius, float y, int i) {
    // Wrapping the index makes the last point exactly equal to the first, so rounding leaves no
    // crack at the seam.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i % segments) / segments;
    return Vector3(radius * std::cos(angle), y, radius * std::sin(angle));
  };
  for (int i = 0; i < segments; ++i) {
    const Vector3 b0 = ring(bottomRadius, y0, i), b1 = ring(bottomRadius, y0, i + 1);
    const Vector3 t0 = ring(topRadius, y1, i), t1 = ring(topRadius, y1, i + 1);
    // The angle halfway across the facet, since a flat facet looks along its middle and not along
    // either edge.
    const float mid = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / segments;
    const Vector3 outward = glm::normalize(Vector3(std::cos(mid), slope, std::sin(mid)));
    // At a cone's tip t0 and t1 coincide, and AddQuad reduces the quad to one triangle.
    builder.AddQuad(b0, b1, t1, t0, outward, color);
    if (!caps) continue;
    // Caps are fans around the axis, one slice per segment; an end of zero radius has no cap to
    // fill.
    if (topRadius > 0) builder.AddTriangle(Vector3(0, y1, 0), t0, t1, {0, 1, 0}, color);
    if (bottomRadius > 0) builder.AddTriangle(Vector3(0, y0, 0), b0, b1, {0, -1, 0}, color);
  }
}

namespace {

// Bands between rows of latitude (degrees), each row raised by its own offset: a sphere or a capsule.
void AddRoundBands(MeshBuilder& builder, float radius, int segments, const std::vector<std::pair<float, float>>& rows,
                   float halfCore, const Color& color) {
  segments = std::max(3, segments);
  // A point on the ball at this latitude, then shifted along y by the row's offset. The index
  // wraps so the seam closes exactly.
  auto point = [&](float latitude, float offset, int i) {
    const float lat = glm::radians(latitude);
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i % segments) / segments;
    return Vector3(radius * std::cos(lat) * std::cos(angle), radius * std::sin(lat) + offset,
                   radius * std::cos(lat) * std::sin(angle));
  };
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    for (int i = 0; i < segments; ++i) {
      const Vector3 a = point(rows[r].first, rows[r].second, i), b = point(rows[r].first, rows[r].second, i + 1);
      const Vector3 c = point(rows[r + 1].first, rows[r + 1].second, i + 1);
      const Vector3 d = point(rows[r + 1].first, rows[r + 1].second, i);
      // Outward from the nearest point of the core segment on the axis.
      const Vector3 center = Centroid(a, b, c, d);
      // With halfCore 1, a face centred at y 1.5 looks away from y 1, as on a ball, while one at y
      // 0.3 looks straight sideways. A sphere passes 0, so its faces look away from the origin.
      const Vector3 outward = center - Vector3(0, std::clamp(center.y, -halfCore, halfCore), 0);
      builder.AddQuad(a, b, c, d, outward, color);
    }
  }
}

}  // namespace

void AddSphere(MeshBuilder& builder, float radius, int segments, int rings, const Color& color) {
  rings = std::max(2, rings);
  std::vector<std::pair<float, float>> rows;
  // One more row than rings, both poles included: 4 rings give -90, -45, 0, 45 and 90 degrees.
  for (int r = 0; r <= rings; ++r) rows.emplace_back(-90.0f + 180.0f * r / rings, 0.0f);
  AddRoundBands(builder, radius, segments, rows, 0, color);
}

void AddCapsule(MeshBuilder& builder, float radius, float height, int segments, int rings, const Color& color) {
  // Half the straight part between the round ends: radius 0.5 and height 2 give 0.5. A height
  // under two radii gives 0, which leaves a plain ball.
  const float halfCore = std::max(0.0f, height * 0.5f - radius);
  // The rings are shared between the two ends, rounding down: 5 rings give 2 bands per end.
  const int half = std::max(1, rings / 2);
  std::vector<std::pair<float, float>> rows;
  for (int r = 0; r <= half; ++r) rows.emplace_back(-90.0f + 90.0f * r / half, -halfCore);
  // This second set starts at latitude 0 again, so the band between the two equators becomes the
  // straight wall. When halfCore is 0 that band has no area and the builder drops it.
  for (int r = 0; r <= half; ++r) rows.emplace_back(90.0f * r / half, halfCore);
  AddRoundBands(builder, radius, segments, rows, halfCore, color);
}

bool AddExtrusion(MeshBuilder& builder, std::span<const Vector2> outline, float depth, const Color& color,
                  const Color* sideColor) {
  std::vector<uint32_t> triangles;
  // A failure does not stop the work: the walls are still added, and the caps use whatever
  // triangles were clipped before it.
  if (!Triangulate(outline, triangles)) {
    engine::Log::Warningf("Mesh: extrusion outline of %zu corners is not a simple polygon; caps may be missing",
                          outline.size());
  }
  const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const Vector2 &a = outline[triangles[t]], &b = outline[triangles[t + 1]], &c = outline[triangles[t + 2]];
    // The same triangle serves both caps; the opposite outward directions make the builder wind
    // the two copies differently.
    builder.AddTriangle({a, z0}, {b, z0}, {c, z0}, {0, 0, -1}, color);
    builder.AddTriangle({a, z1}, {b, z1}, {c, z1}, {0, 0, 1}, color);
  }
  // Flips the wall directions for a clockwise outline, so either winding gives walls that face
  // out.
  const float orientation = SignedArea2(outline) >= 0 ? 1.0f : -1.0f;
  const Color& side = sideColor ? *sideColor : color;
  // The last edge wraps back to the first corner. On a counter-clockwise unit square the edge
  // (0,0) to (1,0) gives the direction (0,-1), which is outside.
  for (size_t i = 0, n = outline.size(); i < n && n >= 3; ++i) {
    const Vector2& p = outline[i];
    const Vector2& q = outline[(i + 1) % n];
    // Right of the edge is outside for a counter-clockwise outline.
    const Vector3 outward = Vector3(q.y - p.y, p.x - q.x, 0) * orientation;
    builder.AddQuad({p, z0}, {q, z0}, {q, z1}, {p, z1}, outward, side);
  }
  // Tells whether the caps have triangles, not whether Triangulate succeeded: a partial cap
  // returns true, and walls may have been added even when this is false.
  return !triangles.empty();
}

// A single quad, with no face on the underside.
void AddPlane(MeshBuilder& builder, float width, float length, const Color& color) {
  const float x = width * 0.5f, z = length * 0.5f;
  builder.AddQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, 1, 0}, color);
}

std::shared_ptr<engine::render::Mesh> Box(const Vector3& size, const Color& color, float bevel) {
  MeshBuilder builder;
  AddBox(builder, size, color, bevel);
  return builder.Build();
}

// Equal radii make straight sides, and the caps stay on by default.
std::shared_ptr<engine::render::Mesh> Cylinder(float radius, float height, int segments, const Color& color) {
  MeshBuilder builder;
  AddCylinder(builder, radius, radius, height, segments, color);
  return builder.Build();
}

std::shared_ptr<engine::render::Mesh> Sphere(float radius, int segments, int rings, const Color& color) {
  MeshBuilder builder;
  AddSphere(builder, radius, segments, rings, color);
  return builder.Build();
}

std::shared_ptr<engine::render::Mesh> Capsule(float radius, float height, int segments, int rings, const Color& color) {
  MeshBuilder builder;
  AddCapsule(builder, radius, height, segments, rings, color);
  return builder.Build();
}

std::shared_ptr<engine::render::Mesh> Plane(float width, float length, const Color& color) {
  MeshBuilder builder;
  AddPlane(builder, width, length, color);
  return builder.Build();
}

}  // namespace game::mesh
