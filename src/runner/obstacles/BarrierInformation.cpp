/*
 * Gives a collider without a parentBarrier its own object at Start.
 */
#include "runner/obstacles/BarrierInformation.h"

namespace game {

void BarrierInformation::Start() {
  if (!parentBarrier) parentBarrier = &Owner();
}

}  // namespace game
