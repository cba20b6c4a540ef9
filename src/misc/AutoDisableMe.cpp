/*
 * Checks the watched image at each fixed step and deactivates its owner once a sprite is set.
 */
#include "misc/AutoDisableMe.h"

#include "platform/core/GameObject.h"

namespace game {

void AutoDisableMe::FixedUpdate() {
  if (const engine::ui::Image* image = imageCheck.Get(); image && image->HasSprite()) Owner().SetActive(false);
}

}  // namespace game
