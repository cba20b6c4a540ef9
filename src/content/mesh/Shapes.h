#pragma once
// The shapes the game's props are made of. Each adds flat-shaded, one-coloured triangles to a
// builder at the builder's current transform, centred on the local origin unless said otherwise.
#include <memory>
#include <span>

#include "content/mesh/MeshBuilder.h"

namespace game::mesh {

// A box of the given size; a bevel > 0 cuts its edges and corners at that depth (clamped to
// under half the smallest side).
void AddBox(MeshBuilder& builder, const engine::Vector3& size, const engine::Color& color, float bevel = 0);
// A frustum along y from -height/2 to +height/2: a cylinder when both radii match, a cone when the top
// radius is 0. At least 3 segments.
void AddCylinder(MeshBuilder& builder, float bottomRadius, float topRadius, float height, int segments,
                 const engine::Color& color, bool caps = true);
// A ball of `segments` around and `rings` from pole to pole (at least 3 and 2).
void AddSphere(MeshBuilder& builder, float radius, int segments, int rings, const engine::Color& color);
// A capsule along y, `height` from end to end (at least 2 radii).
void AddCapsule(MeshBuilder& builder, float radius, float height, int segments, int rings, const engine::Color& color);
// A flat outline in the xy plane pushed out along z from -depth/2 to +depth/2. The outline may be
// concave but must not cross itself. Sides take sideColor when given.
bool AddExtrusion(MeshBuilder& builder, std::span<const engine::Vector2> outline, float depth,
                  const engine::Color& color, const engine::Color* sideColor = nullptr);
// A flat rectangle in the xz plane facing up.
void AddPlane(MeshBuilder& builder, float width, float length, const engine::Color& color);

// One-shape meshes.
std::shared_ptr<engine::render::Mesh> Box(const engine::Vector3& size, const engine::Color& color, float bevel = 0);
std::shared_ptr<engine::render::Mesh> Cylinder(float radius, float height, int segments, const engine::Color& color);
std::shared_ptr<engine::render::Mesh> Sphere(float radius, int segments, int rings, const engine::Color& color);
std::shared_ptr<engine::render::Mesh> Capsule(float radius, float height, int segments, int rings, const engine::Color& color);
std::shared_ptr<engine::render::Mesh> Plane(float width, float length, const engine::Color& color);

}  // namespace game::mesh
