#pragma once
// The game's six page roots with their names in Modules, read by the bot (which page is shown)
// and by the session report (which pages were shown).
#include <span>

#include "state/Modules.h"

namespace game::app {

struct PageRoot {
  const game::ObjectRef* root;
  const char* name;
};

std::span<const PageRoot> GamePageRoots();
// The page root shown now, or nothing (before the main scene is built).
engine::GameObject* ShownPageRoot();

}  // namespace game::app
