/*
 * Picks the colour and mark for good and bad results, reading Modules::colorSafe on each call;
 * only the value 1 selects the marked pair.
 */
#include "state/SignalColors.h"

#include "state/Modules.h"

namespace game {

SignalLook GoodSignal() {
  if (Modules::colorSafe == 1) return {{0.55f, 0.85f, 1, 1}, "▲ "};
  return {{0.3f, 1, 0.3f, 1}, ""};
}

SignalLook BadSignal() {
  if (Modules::colorSafe == 1) return {{0.93f, 0.45f, 0.05f, 1}, "▼ "};
  return {{1, 0.5f, 0.45f, 1}, ""};
}

}  // namespace game
