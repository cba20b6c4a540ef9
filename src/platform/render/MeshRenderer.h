#pragma once
// Draws a mesh with a material at its object's transform, for every camera whose culling mask has
// the object's layer. Mesh and material are shared assets; MaterialInstance gives this renderer a
// copy of its own (for colour changes that must not reach other renderers).
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

namespace engine::render {

class Material;

class MeshRenderer final : public engine::Component {
  ENGINE_COMPONENT(MeshRenderer)

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  // Added to the view depth when transparent renderers are sorted: lets a decal sit over its ground.
  float sortBias = 0;

  void SetMaterial(std::shared_ptr<Material> newMaterial) { material = std::move(newMaterial); }
  // Clones the shared material the first time, so later changes stay on this renderer.
  Material* MaterialInstance();

  // The mesh bounds carried to world space (a box around the turned box). Empty mesh: the origin.
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot registrySlot_;
  // The material this renderer cloned for itself; a copy of the renderer owns no clone yet.
  struct OwnInstance {
    const Material* material = nullptr;
    OwnInstance() = default;
    OwnInstance(const OwnInstance&) {}
    OwnInstance& operator=(const OwnInstance&) { return *this; }
  } ownInstance_;
};

}  // namespace engine::render
