#pragma once
// Triangle mesh data shared by every renderer that draws it: positions, normals, UVs, vertex
// colours and triangle indices. The GPU side re-uploads when Version() moves on.
//
// Front faces: for a triangle (a, b, c), cross(b - a, c - a) points out of the face (clockwise
// when seen from the front in our left-handed world).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine::render {

struct Bounds {
  engine::Vector3 min{0, 0, 0};
  engine::Vector3 max{0, 0, 0};
  engine::Vector3 Center() const { return (min + max) * 0.5f; }
  engine::Vector3 Extents() const { return (max - min) * 0.5f; }
};

class Mesh {
 public:
  Mesh();
  // A copy is a new mesh with its own identity and the same data.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  ~Mesh();

  uint64_t Id() const { return id_; }
  uint64_t Version() const { return version_; }

  // Per-vertex arrays. Normals, UVs and colours are optional: empty means (0, 1, 0), (0, 0) and white.
  // After editing them through the Mutable accessors, call MarkChanged.
  const std::vector<engine::Vector3>& Positions() const { return positions_; }
  const std::vector<engine::Vector3>& Normals() const { return normals_; }
  const std::vector<engine::Vector2>& Uvs() const { return uvs_; }
  const std::vector<engine::Color>& Colors() const { return colors_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  std::vector<engine::Vector3>& MutablePositions() { return positions_; }
  std::vector<engine::Vector3>& MutableNormals() { return normals_; }
  std::vector<engine::Vector2>& MutableUvs() { return uvs_; }
  std::vector<engine::Color>& MutableColors() { return colors_; }
  std::vector<uint32_t>& MutableIndices() { return indices_; }

  void SetPositions(std::vector<engine::Vector3> positions);
  void SetNormals(std::vector<engine::Vector3> normals);
  void SetUvs(std::vector<engine::Vector2> uvs);
  void SetColors(std::vector<engine::Color> colors);
  void SetIndices(std::vector<uint32_t> indices);
  void Clear();

  size_t VertexCount() const { return positions_.size(); }
  size_t TriangleCount() const { return indices_.size() / 3; }

  // Recomputes the bounds and checks the arrays; bumps the version.
  void MarkChanged();
  // False when an optional array has the wrong length or an index is out of range; such a mesh is
  // not drawn (logged once per version).
  bool IsValid() const { return valid_; }
  const Bounds& GetBounds() const { return bounds_; }

  // Smooth normals from the faces that share each vertex (area weighted).
  void RecalculateNormals();
  // Every vertex gets one colour.
  void SetColor(const engine::Color& color);

 private:
  void Validate();

  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<engine::Vector3> positions_;
  std::vector<engine::Vector3> normals_;
  std::vector<engine::Vector2> uvs_;
  std::vector<engine::Color> colors_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  bool valid_ = true;
};

}  // namespace engine::render
