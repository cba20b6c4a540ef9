/*
 * Deactivates the owning object through a method bound by name.
 */
#include "misc/DisableMe.h"

#include "platform/core/GameObject.h"

namespace game {

void DisableMe::DisableObjects() { Owner().SetActive(false); }

}  // namespace game
