/*
 * Adds tinted, shifted copies of a mesh ahead of the original in the same buffers, so that they
 * draw first.
 */
#include "platform/ui/Shadow.h"

namespace engine::ui {

void Shadow::AddCopiesBehind(UiMesh& mesh, const engine::Vector2* offsets, size_t count) {
  const size_t n = mesh.vertices.size();
  const size_t m = mesh.indices.size();
  if (n == 0 || count == 0) return;
  // The original moves to the back of the stream, so it draws over its copies.
  mesh.vertices.resize(n * (count + 1));
  mesh.indices.resize(m * (count + 1));
  for (size_t i = n; i-- > 0;) mesh.vertices[count * n + i] = mesh.vertices[i];
  // Indices have to follow their block: with 4 vertices and 2 copies, index 2 becomes 10 in the
  // original and 6 in copy 1.
  for (size_t i = m; i-- > 0;) mesh.indices[count * m + i] = mesh.indices[i] + static_cast<uint32_t>(count * n);
  for (size_t copy = 0; copy < count; ++copy) {
    for (size_t i = 0; i < n; ++i) {
      engine::render::UiVertex v = mesh.vertices[count * n + i];
      v.position += offsets[copy];
      // The vertex's alpha carries over, so a graphic faded to 0.5 gets a 0.5 effect at 0.25.
      v.color = {color_.r, color_.g, color_.b, color_.a * v.color.a};
      mesh.vertices[copy * n + i] = v;
    }
    for (size_t i = 0; i < m; ++i)
      mesh.indices[copy * m + i] = mesh.indices[count * m + i] - static_cast<uint32_t>((count - copy) * n);
  }
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopiesBehind(mesh, &distance_, 1); }

}  // namespace engine::ui
