#pragma once
// Splits a simple polygon (no self-crossings; either winding) into triangles by ear clipping.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace game::mesh {

// Index triples into the outline, each counter-clockwise in the xy plane. False (and nothing out)
// when the outline has fewer than 3 corners or crosses itself; false with the triangles clipped so
// far when clipping gets stuck on a degenerate outline.
bool Triangulate(std::span<const engine::Vector2> outline, std::vector<uint32_t>& triangles);

// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(std::span<const engine::Vector2> outline);

}  // namespace game::mesh
