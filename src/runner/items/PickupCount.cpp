/*
 * Adds to the session's pick-up statistic, for a kind that is given or for the item nearest to a
 * point.
 */
#include "runner/items/PickupCount.h"

#include <limits>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/items/ItemInformation.h"
#include "state/EnumNames.h"
#include "state/RunStats.h"

namespace game {

void CountPickup(TypeItems kind) { ++Stats().pickups[TypeItemsName(kind)]; }

void CountItemPickupAt(const engine::Vector3& point) {
  constexpr float kReach = 2;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  // Static, so the room it has grown to is used again by the next call.
  static std::vector<engine::Collider*> found;
  physics->OverlapSphere(point, kReach, found);
  const ItemInformation* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (engine::Collider* collider : found) {
    const auto* item = collider->Owner().GetComponent<ItemInformation>();
    // A coin lying near must not be taken for the item.
    if (!item || item->typeItem == TypeItems::coin) continue;
    float distance = glm::distance(collider->Owner().GetTransform().Position(), point);
    // Measured to the object's position, not its collider, so it may exceed kReach; on a tie the
    // first one found stays.
    if (distance < best) {
      best = distance;
      nearest = item;
    }
  }
  if (nearest) CountPickup(nearest->typeItem);
}

}  // namespace game
