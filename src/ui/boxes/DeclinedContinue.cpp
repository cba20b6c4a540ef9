/*
 * A bonusFirst below 1 shows the gift box; 1 or more goes straight to game over.
 */
#include "ui/boxes/DeclinedContinue.h"

#include "state/Modules.h"

namespace game {

void EndRunAfterDeclinedContinue() {
  if (Modules::bonusFirst >= 1)
    Modules::HandleGameOver();
  else
    Modules::ShowBonusFirst();
}

}  // namespace game
