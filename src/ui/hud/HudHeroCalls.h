#pragma once
// How the in-run widgets reach the hero's power-ups, which live in the runner: the removals are
// calls by name on Modules::mainCharacter; starting an item takes three arguments, so it goes
// through a hook that the scene's content wires to the hero.
#include <functional>

#include "state/Enums.h"

namespace game {

class HudHeroCalls {
 public:
  HudHeroCalls() = delete;

  // The hero's RunFunctionItem (codeItem, pointXItems, useBuy).
  static inline std::function<void(TypeItems, float, bool)> runFunctionItem;

  // Starts an item on the hero; false (logged) while nothing is wired.
  static bool RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
  // Ends a timed item when its timer panel closes: sneaker, magnet, xpoint and hoverboard have a
  // remover on the hero; other kinds end by themselves.
  static void EndItemOnHero(TypeItems codeItem);
  // The hero's world x, 0 without a hero.
  static float HeroX();
};

}  // namespace game
