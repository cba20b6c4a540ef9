#pragma once
// Holds the four bend values of the world. While its object is active and it is enabled, every
// world shader bends by its values; when it is hidden or disabled (bending switched off in the
// settings) the world is drawn unbent. With several live controllers the first enabled one counts.
#include "platform/core/Component.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/WorldBend.h"

namespace engine::render {

class WorldBendController final : public engine::Component {
  ENGINE_COMPONENT(WorldBendController)

  WorldBendController() = default;
  ~WorldBendController() override;

  WorldBend bend;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot registrySlot_;
};

// The bend the world shaders use this frame: the live controller's, or none.
WorldBend CurrentWorldBend();

}  // namespace engine::render
