/*
 * Ties a renderer to the live list: enabling adds it, disabling or destroying it removes it. The
 * registry slot makes repeated calls harmless, so destruction after a disable does nothing more.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

namespace engine::render {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshData, std::shared_ptr<Material> sharedMaterial)
    : mesh(std::move(meshData)), material(std::move(sharedMaterial)) {}

MeshRenderer::~MeshRenderer() { RenderRegistry::Get().meshRenderers.Remove(registrySlot_); }

void MeshRenderer::OnEnable() { RenderRegistry::Get().meshRenderers.Add(this, registrySlot_); }

void MeshRenderer::OnDisable() { RenderRegistry::Get().meshRenderers.Remove(registrySlot_); }

Material* MeshRenderer::MaterialInstance() {
  if (!material) return nullptr;
  // The comparison fails on the first call and after a different material is assigned, and a clone
  // is made then. Later calls return the same clone.
  if (ownInstance_.material != material.get()) {
    material = material->Clone();
    ownInstance_.material = material.get();
  }
  return material.get();
}

// With half extents (1, 2, 3) and a quarter turn about the vertical, the X and Z axes swap and the
// world extents become (3, 2, 1).
Bounds MeshRenderer::WorldBounds() const {
  const engine::Matrix4& toWorld = GetTransform().LocalToWorld();
  if (!mesh || mesh->VertexCount() == 0) {
    const engine::Vector3 origin(toWorld[3]);
    return {origin, origin};
  }
  const Bounds& local = mesh->GetBounds();
  // The w of 1 makes the translation apply to the centre; the extents below use only the axis
  // columns.
  const engine::Vector3 center(toWorld * engine::Vector4(local.Center(), 1));
  const engine::Vector3 e = local.Extents();
  // Each world extent is the sum of the absolute axis contributions.
  const engine::Vector3 worldExtents = glm::abs(engine::Vector3(toWorld[0])) * e.x +
                                       glm::abs(engine::Vector3(toWorld[1])) * e.y +
                                       glm::abs(engine::Vector3(toWorld[2])) * e.z;
  return {center - worldExtents, center + worldExtents};
}

}  // namespace engine::render
