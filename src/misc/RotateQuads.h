#pragma once
// Spins its object about its own z axis at a steady rate, one turn of the physics step at a time.
#include "platform/core/Component.h"

namespace game {

class RotateQuads final : public engine::Component {
  ENGINE_COMPONENT(RotateQuads)
 public:
  float speedRotate = 100;  // degrees per second

  void FixedUpdate() override;
};

}  // namespace game
