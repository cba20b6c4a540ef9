/*
 * Gathers faces and whole meshes into parallel vertex arrays plus one index list, which Build
 * copies into a render mesh. Triangles and quads end in AddFace, which applies the current
 * transform, settles the winding and gives the face its own corners; Append copies another mesh's
 * vertices and indices directly. The transform is applied at the moment something is added, so it
 * must be set before the add call, and changing it later moves nothing already stored.
 */
#include "content/mesh/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game::mesh {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The product acts from right to left: scale first, then rotation, then the move. It replaces the
// current transform rather than stacking on it.
void MeshBuilder::Place(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
  transform_ = glm::translate(engine::Matrix4(1.0f), position) * glm::mat4_cast(engine::EulerDegrees(eulerDegrees)) *
               glm::scale(engine::Matrix4(1.0f), scale);
}

// Works in place: p and t are transformed and maybe reordered, so callers pass scratch copies.
void MeshBuilder::AddFace(Vector3* p, Vector2* t, int count, const Vector3& outward, const Color& color) {
  for (int i = 0; i < count; ++i) p[i] = Vector3(transform_ * engine::Vector4(p[i], 1));
  // The intended facing, carried like a normal (a mirroring scale flips it correctly).
  const Vector3 facing = glm::transpose(glm::inverse(glm::mat3(transform_))) * outward;
  // Taken from the first three corners after the transform, so a quad's fourth corner has to lie
  // in the same plane for the normal to fit it.
  Vector3 normal = glm::cross(p[1] - p[0], p[2] - p[0]);
  const float length = glm::length(normal);
  // The length is twice the area of the first three corners' triangle. Leaving here, before the
  // division and before anything is stored, avoids a NaN normal and keeps the arrays in step.
  if (length < 1e-10f) return;
  normal /= length;
  if (glm::dot(normal, facing) < 0) {
    // Reversing the winding keeps the first corner and swaps the second with the last.
    std::swap(p[1], p[count - 1]);
    // The texture coordinates follow their corners; a quad 0,1,2,3 becomes 0,3,2,1 in both arrays.
    std::swap(t[1], t[count - 1]);
    normal = -normal;
  }
  // Shared corners (four for a quad rather than six): fewer vertices to shade, the same flat look.
  const auto base = static_cast<uint32_t>(positions_.size());
  // The four arrays grow together, because one index addresses the same slot in all of them.
  for (int i = 0; i < count; ++i) {
    positions_.push_back(p[i]);
    normals_.push_back(normal);
    uvs_.push_back(t[i]);
    colors_.push_back(color);
  }
  // A fan from the first corner: a triangle gives (0,1,2), a quad (0,1,2) and (0,2,3). This covers
  // the face correctly only when it is convex.
  for (uint32_t i = 1; i + 1 < static_cast<uint32_t>(count); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward,
                              const Color& color, const Vector2 (&uv)[3]) {
  Vector3 p[3] = {a, b, c};
  Vector2 t[3] = {uv[0], uv[1], uv[2]};
  AddFace(p, t, 3, outward, color);
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward,
                              const Color& color) {
  const Vector2 uv[3] = {{0, 0}, {1, 0}, {0, 1}};
  AddTriangle(a, b, c, outward, color, uv);
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Vector3& outward, const Color& color) {
  // A quad with a collapsed half (a cone's tip, a sphere's pole) is the other half alone.
  const float firstArea = glm::length(glm::cross(b - a, c - a)), secondArea = glm::length(glm::cross(c - a, d - a));
  // The test is a ratio, so it works at any scale and also catches the thin sliver that rounding
  // leaves at a pole. When both areas are zero neither test passes, and AddFace drops the quad.
  if (firstArea < 1e-6f * secondArea) {
    // The corners that remain keep the texture coordinates they have in the full quad.
    const Vector2 uv[3] = {{0, 0}, {1, 1}, {0, 1}};
    AddTriangle(a, c, d, outward, color, uv);
    return;
  }
  if (secondArea < 1e-6f * firstArea) {
    const Vector2 uv[3] = {{0, 0}, {1, 0}, {1, 1}};
    AddTriangle(a, b, c, outward, color, uv);
    return;
  }
  Vector3 p[4] = {a, b, c, d};
  Vector2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  AddFace(p, t, 4, outward, color);
}

void MeshBuilder::Append(const engine::render::Mesh& mesh, const Color* recolor) {
  const auto& positions = mesh.Positions();
  const auto& indices = mesh.Indices();
  // An invalid mesh adds nothing.
  if (!mesh.IsValid()) return;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform_)));
  // A mirroring transform turns the winding inside out; swap two corners to keep fronts in front.
  const bool mirrored = glm::determinant(glm::mat3(transform_)) < 0;
  // Incoming indices count from the other mesh's first vertex, so they are shifted past those
  // already here: with 4 vertices stored, index 2 becomes 6.
  const auto base = static_cast<uint32_t>(positions_.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    positions_.push_back(Vector3(transform_ * engine::Vector4(positions[i], 1)));
    const Vector3 normal = mesh.Normals().empty() ? Vector3(0, 1, 0) : mesh.Normals()[i];
    const Vector3 moved = normalMatrix * normal;
    // Normalizing a vanishing normal would give NaN, so up stands in for it, as it does for a mesh
    // without normals.
    normals_.push_back(glm::length(moved) > 1e-12f ? glm::normalize(moved) : Vector3(0, 1, 0));
    uvs_.push_back(mesh.Uvs().empty() ? Vector2(0, 0) : mesh.Uvs()[i]);
    colors_.push_back(recolor ? *recolor : (mesh.Colors().empty() ? Color{} : mesh.Colors()[i]));
  }
  // Whole triples only; one or two leftover indices at the end are ignored.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    indices_.push_back(base + indices[t]);
    indices_.push_back(base + indices[t + (mirrored ? 2 : 1)]);
    indices_.push_back(base + indices[t + (mirrored ? 1 : 2)]);
  }
}

std::shared_ptr<engine::render::Mesh> MeshBuilder::Build() const {
  auto mesh = std::make_shared<engine::render::Mesh>();
  mesh->MutablePositions() = positions_;
  mesh->MutableNormals() = normals_;
  mesh->MutableUvs() = uvs_;
  mesh->MutableColors() = colors_;
  mesh->MutableIndices() = indices_;
  mesh->MarkChanged();
  return mesh;
}

// Also puts the transform back to identity, so a reused builder has to be placed again.
void MeshBuilder::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  ResetTransform();
}

}  // namespace game::mesh
