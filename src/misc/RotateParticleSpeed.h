#pragma once
// Turns an effect about the world's up axis by the screen's shape, so a wide screen sees it from
// the side it was designed for: every frame, from the width-to-height quotient in whole numbers.
#include "platform/core/Component.h"

namespace game {

class RotateParticleSpeed final : public engine::Component {
  ENGINE_COMPONENT(RotateParticleSpeed)
 public:
  float numChange = 15;

  void Update() override;

  // The yaw in degrees for a screen of width x height pixels: -135 on any portrait screen, rising by
  // numChange x 5/3 per whole width-to-height step, kept within -135 ... -110.
  static float AngleForScreen(int width, int height, float numChange);
};

}  // namespace game
