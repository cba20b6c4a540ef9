// Counting mission items and challenge letters during a run, with goal data that may be bad.
#include "HeroOutcomeFixture.h"
#include "state/SaveLoadData.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::TypeItems;

class HeroGoalCountTest : public HeroOutcomeTest {
 protected:
  HeroGoalCountTest() {
    powerUps->goalHooks.bonusMissionsChallenge = [this](int index, const std::string& title, int amount) {
      paid.push_back({index, amount});
      EXPECT_TRUE(title.empty());
    };
    panel = Engine().CreateObject("PanelChallenge", nullptr, false);
    Modules::panelChallenge = panel;
  }
  void TakeLetter(const char* letter, int index) {
    hero->valueChallenge = letter;
    hero->indexChallenge = index;
    powerUps->RunFunctionItem(TypeItems::challenge, 0, false);
  }
  void ArmChallenge(std::vector<std::string> word, int rewardKind) {
    Modules::dataChallengeUse = "0;0;word;" + std::to_string(rewardKind) + ";10,20";
    Modules::listTextRequire = std::move(word);
    Modules::listTextColect.clear();
    Modules::indexBonusChallenge = rewardKind;
    Modules::totalBonusChallenge = 12;
  }

  struct Paid {
    int index, amount;
  };
  std::vector<Paid> paid;
  engine::GameObject* panel = nullptr;
};

TEST_F(HeroGoalCountTest, LettersCountInOrderAndTheWordPaysOnce) {
  ArmChallenge({"G", "O"}, 1);
  TakeLetter("O", 1);  // not the letter expected now
  EXPECT_TRUE(Modules::listTextColect.empty());
  TakeLetter("G", 0);
  EXPECT_EQ(Modules::listTextColect.size(), 1u);
  EXPECT_TRUE(panel->ActiveSelf());
  StepSeconds(2.1f);
  EXPECT_FALSE(panel->ActiveSelf());  // shown for two seconds
  TakeLetter("G", 0);  // a second pick-up placed for the same letter
  EXPECT_EQ(Modules::listTextColect.size(), 1u);

  TakeLetter("O", 1);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].index, 1);
  EXPECT_EQ(paid[0].amount, 12);
  EXPECT_TRUE(Modules::dataChallengeUse.empty());
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataChallenge", true), "");
  EXPECT_EQ(Modules::dataChallengeOld, "0;0;word;1;10,20");
  EXPECT_FALSE(Modules::newChallenge);
  TakeLetter("O", 2);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(HeroGoalCountTest, ALetterPastTheEndOfTheWordOrWithBadDataIsIgnored) {
  ArmChallenge({}, 1);  // a word without letters still marked as accepted
  TakeLetter("A", 0);
  EXPECT_TRUE(Modules::listTextColect.empty());

  ArmChallenge({"A"}, 1);
  Modules::listTextColect = {"A"};  // every letter taken, the goal not yet closed
  TakeLetter("A", 1);
  EXPECT_EQ(Modules::listTextColect.size(), 1u);
  TakeLetter("A", -1);
  EXPECT_EQ(Modules::listTextColect.size(), 1u);
  EXPECT_TRUE(paid.empty());

  ArmChallenge({"A"}, 9);  // a reward kind the server should not send
  TakeLetter("A", 0);
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(Modules::dataChallengeUse.empty());  // the goal is done all the same
}

TEST_F(HeroGoalCountTest, MissionItemsCountUpToTheTargetAndPayOnce) {
  engine::GameObject* missions = Engine().CreateObject("PanelMissions", nullptr, false);
  Modules::panelMissions = missions;
  Modules::dataMissionsUse = "0;0;2;3;0;500";
  Modules::totalItemMissions = 3;
  Modules::indexBonusMissions = 0;
  Modules::totalBonusMissions = 500;
  Modules::runItemMissions = 0;
  int refreshed = 0;
  powerUps->goalHooks.updateValueMissions = [&] { ++refreshed; };

  for (int item = 0; item < 4; ++item) powerUps->RunFunctionItem(TypeItems::missions, 0, false);
  EXPECT_EQ(refreshed, 2);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].index, 0);
  EXPECT_EQ(paid[0].amount, 500);
  EXPECT_FALSE(missions->ActiveSelf());
  EXPECT_EQ(Modules::dataMissionsOld, "0;0;2;3;0;500");
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissionsOld", true), "0;0;2;3;0;500");
  EXPECT_EQ(Modules::runItemMissions, 3);  // the item after completion changes nothing
}

}  // namespace
}  // namespace plimbury_test
