/*
 * Tints two materials with colours picked by the colour-safe setting and the race result.
 */
#include "misc/ColorBGWinLose.h"

#include "platform/render/Material.h"
#include "state/Modules.h"

namespace game {

void ColorBGWinLose::SetColor(bool winStatus) {
  const bool safe = Modules::colorSafe == 1;
  // Each material is tested by itself, so an unset one does not keep the other from its colour.
  if (matBackground)
    matBackground->SetColor(safe ? (winStatus ? safeWinBackground : safeLoseBackground)
                                 : (winStatus ? winBackground : loseBackground));
  if (matGlow) matGlow->SetColor(safe ? (winStatus ? safeWinGlow : safeLoseGlow) : (winStatus ? winGlow : loseGlow));
}

}  // namespace game
