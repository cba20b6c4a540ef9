// The head-start lock: the head start (a low hoverbike flight) is refused under a roof.
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"

namespace game {

void HeroCollisions::CheckCeintBlock() {
  HeroController* hero = Hero();
  if (!hero || Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  const engine::Vector3 origin =
      hero->pointCheckRay ? hero->pointCheckRay->GetTransform().Position() : GetTransform().Position();
  engine::RaycastHit hit;
  if (!physics->Raycast(origin, engine::Vector3(0, 1, 0), hit) || !hit.gameObject) {
    Modules::SetAllowHoverbike(true);
    return;
  }
  // Pick-ups and scenery on "Default" overhead do not count as a roof.
  if (hit.gameObject->Layer() == engine::Engine::Get().LayerIndex(kLayerDefault)) return;
  Modules::SetAllowHoverbike(false);
}

}  // namespace game
