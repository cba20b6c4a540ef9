#pragma once
// A soft dark disc lying flat under its object: the only shadow the game draws. It is a world
// drawing like any other (bent and fogged with the track) in the transparent pass, centred on the
// object's position and turned with its yaw; size is scaled by the object's x and z scale.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderRegistry.h"

namespace engine::render {

class BlobShadow final : public engine::Component {
  ENGINE_COMPONENT(BlobShadow)

  BlobShadow() = default;
  ~BlobShadow() override;

  float width = 1.0f;   // across (x), world units
  float length = 1.3f;  // along (z)
  engine::Color color{0, 0, 0, 0.55f};  // alpha is the darkness at the centre
  float softness = 0.5f;  // share of the radius over which it fades out

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot registrySlot_;
};

}  // namespace engine::render
