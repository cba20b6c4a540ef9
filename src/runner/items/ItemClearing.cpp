/*
 * Runs one sphere overlap and hides what it finds, resetting each object before it is switched
 * off. A collider with BarrierInformation is handled as an obstacle only and never falls through
 * to the pick-up branch, even when it is skipped. Without a physics system nothing is cleared and
 * the result is 0.
 */
#include "runner/items/ItemClearing.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/obstacles/BarrierController.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/items/ItemInformation.h"

namespace game {

int ClearItemsAndBarriers(const engine::Vector3& center, float radius) {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return 0;
  // The buffer is shared between calls, so a call must not start while another is looping.
  static std::vector<engine::Collider*> found;
  physics->OverlapSphere(center, radius, found);
  int cleared = 0;
  // Hiding one object may disable colliders later in the list; those are skipped.
  for (engine::Collider* collider : found) {
    // An obstacle with several colliders under its parent therefore counts once.
    if (!collider->IsActiveAndEnabled()) continue;
    engine::GameObject& object = collider->Owner();
    if (const auto* barrier = object.GetComponent<BarrierInformation>()) {
      engine::GameObject* parent = barrier->parentBarrier.Get();
      if (!parent || barrier->neverDestroy) continue;
      if (auto* controller = parent->GetComponent<BarrierController>()) controller->ResetBarrier();
      parent->SetActive(false);
      ++cleared;
      continue;
    }
    if (auto* item = object.GetComponent<ItemInformation>()) {
      if (item->typeItem == TypeItems::nextGate || item->typeItem == TypeItems::startTunner ||
          item->typeItem == TypeItems::endTunner)
        continue;
      item->ResetItem();
      object.SetActive(false);
      ++cleared;
    }
  }
  return cleared;
}

}  // namespace game
