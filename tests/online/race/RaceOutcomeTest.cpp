// One race result on the saved counters: the loss and win counts, the wins counted up to 100, and the
// milestones with their coins, saved at once.
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "online/race/RaceOutcome.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Feeds finished races to RecordRaceResult and compares the returned result, the static counters
// in Modules and the stored save strings. The win test sets the counters for one table row,
// records one win and reads everything back, so a payment, its title and its saved value are
// checked together. The loss test records one lost race and expects the win count and the coins to
// stay out of it.
TEST(RaceOutcome, WinsPayTheMilestonesOnceAndStopCountingAtOneHundred) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kFirstScene));
  struct Case {
    int totalWinBefore, bonusWinBefore;
    int coins, bonusWinAfter, totalWinAfter;
    const char* title;
  };
  // bonusWin counts the milestones already paid, so one win can pay several that are still owed:
  // from 29 wins with none paid, the 30th gives 1000 + 5000 + 10000 = 16000 and bonusWin 3. The
  // last row pays nothing, since at 100 the win is no longer counted.
  const Case cases[] = {
      {0, 0, 0, 0, 1, ""},         {2, 0, 1000, 1, 3, "3"},     {3, 1, 0, 1, 4, ""},
      {9, 0, 6000, 2, 10, "10"},   {9, 1, 5000, 2, 10, "10"},   {10, 2, 0, 2, 11, ""},
      {29, 0, 16000, 3, 30, "30"}, {29, 1, 15000, 3, 30, "30"}, {29, 2, 10000, 3, 30, "30"},
      {40, 3, 0, 3, 41, ""},       {99, 3, 0, 3, 100, ""},      {100, 3, 0, 3, 100, ""},
      {100, 0, 0, 0, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.totalWinBefore) + " wins, milestone " + std::to_string(c.bonusWinBefore));
    // The counters are static and carry over between rows, so each row sets them again; otherwise
    // the second row's 1000 coins would still be in totalCoin for the third.
    Modules::indexLanguage = 0;
    Modules::totalWin = c.totalWinBefore;
    Modules::bonusWin = c.bonusWinBefore;
    Modules::bonusFirst = 1;
    Modules::totalCoin = 500;
    Modules::winNow = 0;
    const game::RaceResult result = game::RecordRaceResult(true);
    EXPECT_EQ(result.bonusCoins, c.coins);
    EXPECT_EQ(Modules::bonusWin, c.bonusWinAfter);
    EXPECT_EQ(Modules::totalWin, c.totalWinAfter);
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::totalCoin, 500 + c.coins);
    // The saved fields are bonusFirst, bonusWin and totalWin in that order, so the second row must
    // store "1;1;3".
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveBonusWinFirst", true),
              "1;" + std::to_string(c.bonusWinAfter) + ";" + std::to_string(c.totalWinAfter));
    if (*c.title) {
      EXPECT_NE(result.stringTitle.find(c.title), std::string::npos) << result.stringTitle;
      EXPECT_EQ(result.stringTitle.find('?'), std::string::npos) << result.stringTitle;
      EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), std::to_string(500 + c.coins));
    } else {
      EXPECT_EQ(result.stringTitle, "");
    }
  }
}

TEST(RaceOutcome, ALossCountsOnlyTheLoss) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kFirstScene));
  Modules::totalWin = 2;
  Modules::loseNow = 0;
  const game::RaceResult result = game::RecordRaceResult(false);
  EXPECT_FALSE(result.win);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::totalWin, 2);
  EXPECT_EQ(result.bonusCoins, 0);
}

}  // namespace
}  // namespace plimbury_test
