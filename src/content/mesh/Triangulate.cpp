/*
 * Cuts a polygon into index triples by ear clipping. Triangulate first turns away outlines that
 * cross themselves, then lists the corner indices counter-clockwise and keeps removing a convex
 * corner whose triangle holds no other remaining corner. The side tests all rest on the sign of
 * Cross, which is why the ring has to be counter-clockwise before clipping starts.
 */
#include "content/mesh/Triangulate.h"

namespace game::mesh {
namespace {

// Twice the signed area of triangle o-a-b, positive when b lies left of the line from o to a:
// (0,0), (1,0), (0,1) gives 1.
float Cross(const engine::Vector2& o, const engine::Vector2& a, const engine::Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Holds only for a counter-clockwise triangle. Points on the border count as inside, so a corner
// touching an ear's edge blocks that ear.
bool InsideTriangle(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b,
                    const engine::Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Proper crossing of segments ab and cd (touching ends do not count).
bool SegmentsCross(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c, const engine::Vector2& d) {
  // The segments cross when c and d lie strictly on opposite sides of ab, and a and b on opposite
  // sides of cd.
  const float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Compares each pair of edges once, skipping neighbours because they share a corner. The cost
// grows with the square of the corner count.
bool IsSimple(std::span<const engine::Vector2> outline) {
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) return false;
    }
  return true;
}

}  // namespace

// The shoelace sum: a counter-clockwise unit square gives 2, an empty outline 0.
float SignedArea2(std::span<const engine::Vector2> outline) {
  float area = 0;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const engine::Vector2& a = outline[i];
    const engine::Vector2& b = outline[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool Triangulate(std::span<const engine::Vector2> outline, std::vector<uint32_t>& triangles) {
  triangles.clear();
  const size_t n = outline.size();
  if (n < 3 || !IsSimple(outline)) return false;
  // Work on a counter-clockwise ring of indices.
  std::vector<uint32_t> ring(n);
  const bool ccw = SignedArea2(outline) > 0;
  for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint32_t>(ccw ? i : n - 1 - i);

  size_t guard = 0;
  while (ring.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero at
      // i = 0.
      const uint32_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      const engine::Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
      if (Cross(a, b, c) <= 0) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (uint32_t other : ring) {
        if (other == ia || other == ib || other == ic) continue;
        if (InsideTriangle(outline[other], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {ia, ib, ic});
      // Removing the ear's tip makes its two neighbours adjacent, which can change whether they
      // are ears, so the scan starts over.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A full pass without an ear would repeat forever.
    if (!clipped || ++guard > n * n) return false;
  }
  // A flat last triangle is left out but still counts as success, so true can come with no
  // triangles.
  if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0)
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  return true;
}

}  // namespace game::mesh
