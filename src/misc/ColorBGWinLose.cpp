#include "misc/ColorBGWinLose.h"

#include "platform/render/Material.h"

namespace game {

void ColorBGWinLose::SetColor(bool winStatus) {
  if (matBackground) matBackground->SetColor(winStatus ? winBackground : loseBackground);
  if (matGlow) matGlow->SetColor(winStatus ? winGlow : loseGlow);
}

}  // namespace game
