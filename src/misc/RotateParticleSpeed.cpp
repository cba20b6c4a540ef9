/*
 * Sets the object's yaw from the screen's shape in every update, with pitch and roll held at zero.
 */
#include "misc/RotateParticleSpeed.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"

namespace game {

float RotateParticleSpeed::AngleForScreen(int width, int height, float numChange) {
  // Whole-number division: 1080 x 1920 gives 0 and 1920 x 1080 gives 1. A height of zero or less
  // counts as 0.
  const int quotient = height > 0 ? width / height : 0;
  // With numChange 15, quotient 0 gives -135, 1 gives about -110, and 2 gives about -85, which the
  // clamp brings back to -110.
  const float angle = (-120.0f - numChange) + numChange * static_cast<float>(quotient) * 1.6666666f;
  return std::clamp(angle, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
  engine::Engine& engine = engine::Engine::Get();
  int width = 0, height = 0;
  // The input service follows the window's size; the device knows it when there is no input.
  if (const auto* input = engine.GetSystem<engine::input::InputSystem>()) {
    width = input->ScreenWidth();
    height = input->ScreenHeight();
  } else {
    width = engine.GetDevice().ScreenWidth();
    height = engine.GetDevice().ScreenHeight();
  }
  GetTransform().SetEulerAngles({0, AngleForScreen(width, height, numChange), 0});
}

}  // namespace game
