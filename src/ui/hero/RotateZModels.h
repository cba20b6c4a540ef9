#pragma once
// Spins a board thumbnail about its own z axis while its row is the chosen one; stopping puts it
// back at the angle it was made with.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class RotateZModels final : public engine::Component {
  ENGINE_COMPONENT(RotateZModels)
 public:
  float speedRotate = 100;  // degrees a second
  bool startStatus = false;
  engine::Vector3 originAngle{0, 0, 0};

  static void BindMethods(engine::MethodTable& table);
  void FixedUpdate() override;
  void StartRotate();
  void StopRotate();
};

}  // namespace game
