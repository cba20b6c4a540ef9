#pragma once
// Clears the way around a point of obstacles and pick-ups: what a continue and a crash absorbed by
// the hoverboard do to everything within reach of the hero.
#include "platform/core/Math.h"

namespace game {

// Every collider within radius of center: an obstacle collider whose BarrierInformation names a
// parent and is not neverDestroy resets that parent's BarrierController and hides the parent; a
// pick-up other than a gate or tunnel marker is reset and hidden. Returns how many were cleared.
int ClearItemsAndBarriers(const engine::Vector3& center, float radius);

}  // namespace game
