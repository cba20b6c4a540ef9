#pragma once
// The tutorial's hints by their key in the language table. When the player's last press came from a
// game pad, the pad's own wording ("Press A to jump") stands in for the touch one ("Swipe up").
#include <string_view>

#include "state/LangText.h"

namespace game {

// Null for a key the tutorial does not know.
const LangText* GuideHint(std::string_view key);
// Whether the hints speak of the pad: the pad was the device of the newest press.
bool GuideHintsForPad();

}  // namespace game
