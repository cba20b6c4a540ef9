// The hero's calls out to the camera, the track, its own run outcomes, its shadow and its scheduled calls.
#include <algorithm>

#include "platform/core/Engine.h"
#include "runner/hero/HeroController.h"

namespace game {

HeroRunOutcomes* HeroController::Outcomes() const { return FindLink<HeroRunOutcomes>(&Owner()); }
HeroCameraLink* HeroController::CameraLink() const { return FindLink<HeroCameraLink>(camera_.Get()); }

void HeroController::SendToCamera(const char* method, const engine::MethodArg& arg) const {
  if (camera_) camera_->SendMessage(method, arg);
}

void HeroController::SetCameraFog(bool enabled) const {
  if (engine::Component* fog = FindComponentByType(camera_.Get(), "ChangeHeightFog")) fog->SetEnabled(enabled);
}

void HeroController::ResetCameraFollow() const {
  if (HeroCameraLink* camera = CameraLink()) camera->ResetTimeFollow();
}

void HeroController::LowerCameraPitch(float dt) const {
  if (!camera_) return;
  engine::Transform& camera = camera_->GetTransform();
  engine::Vector3 angles = camera.LocalEulerAngles();
  angles.x = std::max(angles.x - 70 * dt, 0.0f);
  camera.SetLocalEulerAngles(angles);
}

// The calls named here belong to the collisions and power-ups half; whichever component of the hero
// binds the name receives them.
void HeroController::InvokeOnHero(const char* method, float delay, float period) {
  for (const auto& component : Owner().Components()) {
    if (!component->Methods().Find(method)) continue;
    if (period > 0)
      component->InvokeRepeating(method, delay, period);
    else
      component->Invoke(method, delay);
    return;
  }
}

void HeroController::CancelHeroCalls() {
  for (const auto& component : Owner().Components()) component->CancelInvoke();
}

void HeroController::SetHeroShadow(bool active) {
  Owner().SendMessage("SetActiveShadow", active);
}

void HeroController::SetHeroChildrenActive(bool active) {
  for (size_t i = 0; i < Owner().ChildCount(); ++i) Owner().GetChild(i)->SetActive(active);
}

}  // namespace game
