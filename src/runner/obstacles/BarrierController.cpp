#include "runner/obstacles/BarrierController.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "runner/items/ItemStartRules.h"

namespace game {
namespace {
constexpr float kHornHeightReach = 7;
constexpr float kHornSideReach = 5;
}  // namespace

void BarrierController::CallStart() {
  engine::GameObject& self = Owner();
  if (Modules::gameGuide == "YES") {
    self.SetActive(false);
    return;
  }
  if (!PhaseAllowsStart(GetTransform().Position().z - lengthBarrier * 0.5f)) {
    self.SetActive(false);
    return;
  }
  // Jetpack and head-start flights leave the short obstacles out.
  if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= 3) {
    self.SetActive(false);
    return;
  }
  if (!PassesChance(percentShow)) {
    UseAlternative(self, objectOther.Get());
    return;
  }
  if (listLights) listLights->SetActive(false);
  statusPlay = false;
  startNow = true;
}

void BarrierController::FixedUpdate() {
  if (!startNow || Modules::statusGame != StatusGame::play) return;
  engine::Transform& transform = GetTransform();
  engine::Vector3 position = transform.Position();
  const float nearEnd = position.z - lengthBarrier * 0.5f;
  if (nearEnd <= Modules::rangeRunObj && speedMove != 0) {
    // A fixed amount per step, not scaled by the step length.
    position.z += speedMove * Modules::speedGame;
    transform.SetPosition(position);
  }
  if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
    Owner().SetActive(false);
    return;
  }
  if (!statusPlay && position.z <= distancePlay) CheckHorn(position);
}

void BarrierController::CheckHorn(const engine::Vector3& position) {
  // Once per start, whether or not the horn sounds.
  statusPlay = true;
  const engine::Vector3 hero = HeroPosition();
  if (std::fabs(position.y - hero.y) >= kHornHeightReach || std::fabs(position.x - hero.x) >= kHornSideReach) return;
  // The horn and its lights only show and sound: their draw leaves the run's numbers alone.
  if (engine::Engine::Get().CosmeticRand().Range(0, 100) >= percentPlay) return;
  if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
  if (listLights) listLights->SetActive(true);
}

}  // namespace game
