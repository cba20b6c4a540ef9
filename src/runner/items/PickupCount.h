#pragma once
// The session's count of pick-ups by kind (Stats().pickups), taken where their effects play.
#include "platform/core/Math.h"
#include "state/Enums.h"

namespace game {

void CountPickup(TypeItems kind);
// An item effect names only a point: the pick-up there (the nearest within reach of the hero's
// pick-up volume) tells the kind. Nothing is counted when none is found.
void CountItemPickupAt(const engine::Vector3& point);

}  // namespace game
