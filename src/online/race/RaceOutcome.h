#pragma once
// What one race result does to the saved counters: a loss or a win for the score server's next post,
// and on a win the total of wins (counted up to 100) and the win milestones with their coins.
#include <string>

namespace game {

inline constexpr int kMaxCountedWins = 100;

struct WinMilestone {
  int coins = 0;          // 0: no milestone is reached
  int bonusWinAfter = 0;  // the milestone paid afterwards
  int titleNumber = 0;    // the number the title shows: 3, 10 or 30
};

// The milestone reached by totalWin (after this win) when bonusWin was the highest one paid so far.
WinMilestone WinMilestoneFor(int totalWin, int bonusWin);

struct RaceResult {
  bool win = false;
  int bonusCoins = 0;
  std::string stringTitle;  // the milestone's title in the current language, or ""
};

// Counts one race result and saves what it changed. The milestone's coins are added to the wallet
// and saved together with the milestone, so that a game closed during the result effect neither
// loses the coins nor pays them twice.
RaceResult RecordRaceResult(bool win);

}  // namespace game
