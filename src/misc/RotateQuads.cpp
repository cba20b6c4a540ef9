/*
 * Turns the object about its local z axis in fixed steps.
 */
#include "misc/RotateQuads.h"

#include "platform/core/Engine.h"

namespace game {

void RotateQuads::FixedUpdate() {
  // At 100 degrees per second, a 0.02 s step turns it by 2 degrees.
  const float step = engine::Engine::Get().Time().fixedDeltaTime;
  GetTransform().Rotate({0, 0, 1}, speedRotate * step, engine::Space::Self);
}

}  // namespace game
