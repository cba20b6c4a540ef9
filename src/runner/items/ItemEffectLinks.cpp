/*
 * Publishes only the effects that are set; an unset one leaves Modules' entry alone.
 */
#include "runner/items/ItemEffectLinks.h"

namespace game {

void ItemEffectLinks::Awake() {
  if (parSpeedFly) Modules::parSpeedFly = parSpeedFly;
  if (parSkisCollider) Modules::parSkisCollider = parSkisCollider;
  if (parReborn) Modules::parReborn = parReborn;
}

}  // namespace game
