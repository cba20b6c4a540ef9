#pragma once
// Turns the sky with engine time, at the high and medium effect levels; at the low level the sky
// keeps the angle it last had (and jumps to the angle the time gives when the level goes up again).
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace game {

class RotateSkyBox final : public engine::Component {
  ENGINE_COMPONENT(RotateSkyBox)
 public:
  std::shared_ptr<engine::render::Material> myMatSky;
  float speed = 1;  // degrees per second of engine time

  void Update() override;
};

}  // namespace game
