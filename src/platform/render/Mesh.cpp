/*
 * Holds the vertex and index arrays and keeps the version, bounds and validity in step with them.
 * The setters, Clear, assignment and the two generators all end in MarkChanged, which bumps the
 * version, recomputes the bounds and then runs Validate. Code that edits through the Mutable
 * accessors has to make that call itself. The id stays fixed for the life of a mesh and is
 * reported to the release queue when it dies.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"
#include "platform/render/GpuReleaseQueue.h"

namespace engine::render {
namespace {

// Ids start at 1 and are not reused, so a released id cannot be mistaken for a newer mesh. The
// atomic counter keeps them distinct when meshes are built on several threads.
uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// The version is left out and starts again at 1, which is enough because the id is new. Bounds and
// validity are copied along with the data they describe, without logging a problem again.
Mesh::Mesh(const Mesh& other)
    : id_(NextMeshId()),
      positions_(other.positions_),
      normals_(other.normals_),
      uvs_(other.uvs_),
      colors_(other.colors_),
      indices_(other.indices_),
      bounds_(other.bounds_),
      valid_(other.valid_) {}

// The target keeps its own id, so the version bump is what tells the GPU side that the data
// changed.
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  positions_ = other.positions_;
  normals_ = other.normals_;
  uvs_ = other.uvs_;
  colors_ = other.colors_;
  indices_ = other.indices_;
  MarkChanged();
  return *this;
}

Mesh::~Mesh() { gpu_release::MeshReleased(id_); }

void Mesh::SetPositions(std::vector<engine::Vector3> positions) {
  positions_ = std::move(positions);
  MarkChanged();
}
void Mesh::SetNormals(std::vector<engine::Vector3> normals) {
  normals_ = std::move(normals);
  MarkChanged();
}
void Mesh::SetUvs(std::vector<engine::Vector2> uvs) {
  uvs_ = std::move(uvs);
  MarkChanged();
}
void Mesh::SetColors(std::vector<engine::Color> colors) {
  colors_ = std::move(colors);
  MarkChanged();
}
// Indices are checked against the current positions, so set the positions first when filling an
// empty mesh.
void Mesh::SetIndices(std::vector<uint32_t> indices) {
  indices_ = std::move(indices);
  MarkChanged();
}

void Mesh::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  MarkChanged();
}

void Mesh::MarkChanged() {
  ++version_;
  if (positions_.empty()) {
    bounds_ = {};
  } else {
    // Starting from the first vertex keeps the origin out of the box: x values 2 and 5 give 2 to
    // 5, not 0 to 5.
    bounds_.min = bounds_.max = positions_[0];
    for (const auto& p : positions_) {
      bounds_.min = glm::min(bounds_.min, p);
      bounds_.max = glm::max(bounds_.max, p);
    }
  }
  Validate();
}

// Only the first problem found is named. Empty optional arrays pass, and so does a mesh with no
// data at all.
void Mesh::Validate() {
  const size_t n = positions_.size();
  const char* problem = nullptr;
  if (!normals_.empty() && normals_.size() != n) problem = "normals";
  else if (!uvs_.empty() && uvs_.size() != n) problem = "UVs";
  else if (!colors_.empty() && colors_.size() != n) problem = "colours";
  else if (indices_.size() % 3 != 0) problem = "indices (not whole triangles)";
  else if (std::any_of(indices_.begin(), indices_.end(), [n](uint32_t i) { return i >= n; })) problem = "indices (out of range)";
  valid_ = problem == nullptr;
  if (problem) engine::Log::Errorf("Mesh: bad %s for %zu vertices; the mesh is not drawn", problem, n);
}

void Mesh::RecalculateNormals() {
  normals_.assign(positions_.size(), engine::Vector3(0));
  // Leftover indices are ignored: with 7 of them, t takes 0 and 3 only.
  for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    if (a >= positions_.size() || b >= positions_.size() || c >= positions_.size()) continue;
    // The cross product's length is twice the area, which weights larger faces more.
    const engine::Vector3 faceNormal = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    normals_[a] += faceNormal;
    normals_[b] += faceNormal;
    normals_[c] += faceNormal;
  }
  for (auto& normal : normals_) {
    const float length = glm::length(normal);
    // A vertex with no usable face has a sum near zero; it gets the up vector instead of a
    // division by zero.
    normal = length > 1e-12f ? normal / length : engine::Vector3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::SetColor(const engine::Color& color) {
  colors_.assign(positions_.size(), color);
  MarkChanged();
}

}  // namespace engine::render
