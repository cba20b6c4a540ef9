#pragma once
// "--notify ID": the come-back reminder's desktop notification, in the player's saved language,
// shown by the program the reminder timer starts; the game itself does not start.
#include "app/CommandLine.h"

namespace game::app {

// 0 when the notification was shown (or the player has switched reminders off since), 1 otherwise.
int ShowReminder(const CommandLine& line);

}  // namespace game::app
