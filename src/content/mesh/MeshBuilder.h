#pragma once
// Collects flat-shaded, vertex-coloured triangles for the game's low-poly art, then makes one mesh.
// Shapes (Shapes.h) add themselves through it, placed by a transform, so a prop built from many
// parts ends as a single mesh and a single draw.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace game::mesh {

class MeshBuilder {
 public:
  // Where the next shapes go (parts of a prop are placed relative to its origin).
  void SetTransform(const engine::Matrix4& transform) { transform_ = transform; }
  void ResetTransform() { transform_ = engine::Matrix4(1.0f); }
  // Shorthand: position, rotation (Euler degrees, as transforms use) and scale.
  void Place(const engine::Vector3& position, const engine::Vector3& eulerDegrees = {0, 0, 0},
             const engine::Vector3& scale = {1, 1, 1});
  const engine::Matrix4& Transform() const { return transform_; }

  // A triangle whose front faces `outward` (its winding is turned to match). Degenerate ones are dropped.
  void AddTriangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                   const engine::Vector3& outward, const engine::Color& color, const engine::Vector2 (&uv)[3]);
  void AddTriangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                   const engine::Vector3& outward, const engine::Color& color);
  // A flat quad a-b-c-d (in order round its edge) facing `outward`.
  void AddQuad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c, const engine::Vector3& d,
               const engine::Vector3& outward, const engine::Color& color);
  // Every triangle of another mesh, through the current transform; a colour given replaces its colours.
  void Append(const engine::render::Mesh& mesh, const engine::Color* recolor = nullptr);

  size_t TriangleCount() const { return indices_.size() / 3; }
  bool Empty() const { return indices_.empty(); }
  // The mesh of everything added so far (the builder keeps its data).
  std::shared_ptr<engine::render::Mesh> Build() const;
  void Clear();

 private:
  // One flat face of 3 or 4 corners given in the builder's frame, wound to face `outward`.
  void AddFace(engine::Vector3* p, engine::Vector2* t, int count, const engine::Vector3& outward,
               const engine::Color& color);

  engine::Matrix4 transform_{1.0f};
  std::vector<engine::Vector3> positions_;
  std::vector<engine::Vector3> normals_;
  std::vector<engine::Vector2> uvs_;
  std::vector<engine::Color> colors_;
  std::vector<uint32_t> indices_;
};

}  // namespace game::mesh
