#pragma once
// Watching a kept replay from inside the game. The session that records the runs says which can be
// watched; a page's "watch" button asks for one; the session takes the ask between two frames,
// plays that replay over a copy of its saved values, and brings the player's own game back after.
#include <optional>

namespace game::replay {

enum class WatchWhich { LastRun, BestRun };

struct WatchOffer {
  bool lastRun = false;  // the run just played was kept
  bool bestRun = false;  // the best run's replay is kept
  std::optional<WatchWhich> asked;
};

WatchOffer& Watch();
// Asks for the replay if it is on offer; false when it is not.
bool AskToWatch(WatchWhich which);

}  // namespace game::replay
