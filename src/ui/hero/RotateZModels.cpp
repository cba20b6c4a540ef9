/*
 * Turns the object a little at each fixed step while startStatus is set; the two methods bound by
 * name switch that flag, and stopping also restores originAngle.
 */
#include "ui/hero/RotateZModels.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

void RotateZModels::BindMethods(engine::MethodTable& table) {
  table.Bind<&RotateZModels::StartRotate>("StartRotate");
  table.Bind<&RotateZModels::StopRotate>("StopRotate");
}

void RotateZModels::FixedUpdate() {
  if (!startStatus) return;
  // At 100 degrees a second, a fixed step of 0.02 s turns it by 2 degrees.
  const float step = speedRotate * engine::Engine::Get().Time().fixedDeltaTime;
  engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() * engine::EulerDegrees({0, 0, step}));
}

void RotateZModels::StartRotate() { startStatus = true; }

void RotateZModels::StopRotate() {
  startStatus = false;
  GetTransform().SetLocalEulerAngles(originAngle);
}

}  // namespace game
