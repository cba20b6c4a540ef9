// Paying goal rewards and the bonus-road box through the booted game, re-arming saved goals, and
// the Apply/Cancel captions the goal boxes tell apart.
#include <gtest/gtest.h>

#include "goals/GoalRun.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Every apply caption is held against every cancel caption, not just the one of its own language,
// so a word shared between two languages fails too.
TEST(GoalCaptions, NoLanguagesApplyReadsAsAnyLanguagesCancel) {
  // The goal boxes tell their button's role from its caption.
  for (const char* apply : game::AllLanguages::menuApply.Texts())
    for (const char* cancel : game::AllLanguages::menuCancel.Texts())
      EXPECT_STRNE(apply, cancel);
}

// Each test boots its own game and waits for the main scene, since the panel and the stocks are
// reached through Modules. A failed wait in SetUp keeps the test body from running.
class GoalRewards : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(harness.WaitForScene("MainGame")); }
  // The children of this node, as the tests use them: 0 is the icon, 1 the amount and 2 the
  // caption.
  engine::GameObject* Reward(size_t child) const { return Modules::panelBonus->GetChild(1)->GetChild(child); }
  std::string Amount() const { return Reward(1)->GetComponent<engine::ui::Text>()->GetText(); }
  GameHarness harness;
};

TEST_F(GoalRewards, EachKindIsPaidSavedCappedAndShown) {
  struct Case {
    int kind, amount;
    int* stock;
    int before, after;
    const char* saveKey;
    const char* shown;
  };
  // The stock stops at its cap while the panel still shows the amount given. Head starts go from 8
  // by 4 to 10, not 12, yet read "x4"; skis stop at 9999. In the largest coin case 100 +
  // 2147483600 would pass the int limit, so the stock ends at 2147483647.
  const Case cases[] = {
      {0, 40, &Modules::totalCoin, 0, 100, "SaveCoin", "x100"},      // below 100 pays 100
      {0, 250, &Modules::totalCoin, 0, 200, "SaveCoin", "x200"},     // halves go to the even hundred
      {0, 350, &Modules::totalCoin, 0, 400, "SaveCoin", "x400"},
      {0, 1234, &Modules::totalCoin, 0, 1200, "SaveCoin", "x1200"},
      {0, 2147483600, &Modules::totalCoin, 100, 2147483647, "SaveCoin", "x2147483600"},  // never wraps
      {1, 3, &Modules::totalKey, 10, 13, "SaveKey", "x3"},
      {2, 3, &Modules::totalSkis, 9998, 9999, "SaveSkis", "x3"},
      {3, 4, &Modules::totalHeadStart, 8, 10, "SaveHeadStart", "x4"},
      {4, 5, &Modules::totalScoreBooster, 6, 7, "SaveScoreBooster", "x5"},
  };
  for (const Case& c : cases) {
    *c.stock = c.before;
    // The case before left the panel showing, so it is hidden first; otherwise the ActiveSelf
    // check would pass without this payment opening it.
    Modules::panelBonus->SetActive(false);
    game::BonusMissionsChallenge(c.kind, "", c.amount);
    EXPECT_EQ(*c.stock, c.after) << c.kind << " x" << c.amount;
    EXPECT_EQ(game::SaveLoadData::LoadData(c.saveKey, true), std::to_string(c.after)) << c.saveKey;
    EXPECT_TRUE(Modules::panelBonus->ActiveSelf());
    EXPECT_EQ(Amount(), c.shown);
    EXPECT_EQ(Reward(0)->GetComponent<engine::ui::Image>()->GetSprite(), Modules::listIconBonus[c.kind]);
    EXPECT_FALSE(Reward(2)->ActiveSelf());  // no caption
  }
  // A caption shows; in the run's display the panel steps aside on its own while the game goes on.
  game::FindPageMainGame()->containUIPlay->SetActive(true);
  game::BonusMissionsChallenge(1, "3x KEY", 3);
  EXPECT_TRUE(Reward(2)->ActiveSelf());
  EXPECT_EQ(Reward(2)->GetComponent<engine::ui::Text>()->GetText(), "3x KEY");
  harness.StepSeconds(3);
  EXPECT_FALSE(Modules::panelBonus->ActiveSelf());

  // Kind 5 is one past the last kind in the table. It must leave the key stock alone and say so in
  // the log.
  LogCapture log;
  const int keys = Modules::totalKey;
  game::BonusMissionsChallenge(5, "", 3);
  EXPECT_EQ(Modules::totalKey, keys);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no reward kind 5"));
}

TEST_F(GoalRewards, ABonusRoadBoxPaysThroughTheScenesWiring) {
  auto* powerUps = Modules::mainCharacter->GetComponent<game::HeroPowerUps>();
  ASSERT_NE(powerUps, nullptr);
  // The test does not fix which reward the box gives, so it compares the sum of four stocks. Coins
  // are not in the sum.
  const int before = Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
  Modules::useBonus = true;
  powerUps->RunFunctionItem(game::TypeItems::boxBonus, 0, false);
  EXPECT_GT(Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster, before);
  EXPECT_TRUE(Modules::panelBonus->ActiveSelf());
}

TEST_F(GoalRewards, ASavedGoalThatDoesNotReadIsDroppedAtArmingAndAGoodOneIsArmed) {
  // After two leading fields come item kind 0, count 3, reward kind 9 and amount 100. The saves
  // are written before Restart because the goals are armed while the game boots again, and the log
  // capture must already be listening then.
  game::SaveLoadData::SaveData("SaveDataMissions", "a;b;0;3;9;100", true);  // no reward kind 9
  game::SaveLoadData::SaveData("SaveDataChallenge", "a;b;RUN;1;5,8", true);
  LogCapture log;
  harness.Restart();
  ASSERT_TRUE(harness.WaitForScene("MainGame"));
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissions", true), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the accepted mission is dropped"));
  // The challenge is armed for the run: its letters, none collected, an amount from 5 to 7.
  EXPECT_EQ(Modules::dataChallengeUse, "a;b;RUN;1;5,8");
  EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_GE(Modules::totalBonusChallenge, 5);
  EXPECT_LT(Modules::totalBonusChallenge, 8);
}

}  // namespace
}  // namespace plimbury_test
