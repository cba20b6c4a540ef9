/*
 * Applies one race result to the shared counters in Modules and Stats, and on a counted win pays
 * the milestone that WinMilestoneFor picks from the new total.
 */
#include "online/race/RaceOutcome.h"

#include "platform/core/Math.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {

// A skipped milestone is paid along with the higher one: at 30 wins with bonusWin 1 the 15000 is
// the 5000 for ten wins plus the 10000 for thirty. A bonusWin already at the tier yields zero
// coins, so no tier pays twice.
WinMilestone WinMilestoneFor(int totalWin, int bonusWin) {
  if (totalWin >= 30 && bonusWin <= 2) return {bonusWin == 0 ? 16000 : bonusWin == 1 ? 15000 : 10000, 3, 30};
  if (totalWin >= 10 && totalWin < 30 && bonusWin <= 1) return {bonusWin == 0 ? 6000 : 5000, 2, 10};
  if (totalWin >= 3 && totalWin < 10 && bonusWin == 0) return {1000, 1, 3};
  return {};
}

RaceResult RecordRaceResult(bool win) {
  RaceResult result;
  result.win = win;
  ++(win ? Stats().racesWon : Stats().racesLost);
  if (!win) {
    ++Modules::loseNow;
    return result;
  }
  ++Modules::winNow;
  // At the cap the total stays put and no milestone is looked up, though winNow still counts the
  // win.
  if (Modules::totalWin < kMaxCountedWins) {
    ++Modules::totalWin;
    const WinMilestone milestone = WinMilestoneFor(Modules::totalWin, Modules::bonusWin);
    if (milestone.coins > 0) {
      Modules::bonusWin = milestone.bonusWinAfter;
      result.bonusCoins = milestone.coins;
      std::string title = AllLanguages::playWinXTimes[Modules::indexLanguage];
      if (const size_t mark = title.find('?'); mark != std::string::npos)
        title.replace(mark, 1, std::to_string(milestone.titleNumber));
      result.stringTitle = title;
      Modules::totalCoin = engine::AddClamped(Modules::totalCoin, milestone.coins);
      Modules::SaveCoin();
    }
  }
  Modules::SaveBonusWinFirst();
  return result;
}

}  // namespace game
