// The run operations on a booted game: continues, the first-crash gift, the end of run and the reset.
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"

namespace game {
namespace {

// Exercises the static run operations of Modules and compares the fields in memory with what was
// saved. Most tests boot to the main scene through the fixture, set the fields an operation reads,
// call it, and then look at Modules, the saved values and the objects of the scene. Modules is
// shared static state, so it is reset before the harness boots and again once the harness is gone.
// The head start lock test needs no scene: it builds its buttons on an unbooted harness and does
// its own resets.
class RunLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    harness = std::make_unique<plimbury_test::GameHarness>();
    ASSERT_TRUE(harness->WaitForScene(kMainScene));
  }
  void TearDown() override {
    harness.reset();
    ResetModules();
  }

  // The page roots as the main page publishes them.
  void PublishPages() {
    Modules::containMainGame = harness->Find(kPageMainGame);
    Modules::containHighScore = harness->Find(kPageHighScore);
    Modules::containOpenBox = harness->Find(kPageOpenBox);
    Modules::containAchievement = harness->Find(kPageAchievement);
  }
  static std::string Verified(const char* key) { return SaveLoadData::LoadData(key, true); }

  std::unique_ptr<plimbury_test::GameHarness> harness;
};

TEST_F(RunLifecycleTest, ContinueCostDoublesWithinARunAndStartsAgainAfterTheReset) {
  // Three keys pay for exactly two continues: the first costs 1 and leaves 2, the second costs 2
  // and leaves 0.
  Modules::totalKey = 3;
  Modules::statusGame = StatusGame::over;
  Modules::useMagnet = true;
  Modules::scorePlayer = 321;
  EXPECT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_FLOAT_EQ(Modules::scorePlayer, 321) << "a continue keeps the run's score";
  EXPECT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(Verified("SaveKey"), "0");

  // The accepted continue left the status at play, so it is set back by hand. A refused continue
  // must leave the status, the keys and the count of continues as they were.
  Modules::statusGame = StatusGame::over;
  EXPECT_FALSE(Modules::HandleReborn()) << "the third continue costs 4";
  EXPECT_EQ(Modules::totalKey, 0);
  // Two continues were paid for, so the next costs 2^2 = 4. A refusal does not raise the count.
  EXPECT_EQ(Modules::timeSaveMe, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);

  Modules::ResetGame();
  // One key is enough again only if the reset brought the cost down from 4 to 1.
  Modules::totalKey = 1;
  EXPECT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 0);
}

TEST_F(RunLifecycleTest, EndOfRunBanksCoinsAndOpensThePageTheScoreEarns) {
  PublishPages();
  // The rows run in order on the same state. The second has the same score as the first and opens
  // another page just because the first has already stored that score as the best.
  struct Case {
    float score;
    int boxes;
    const char* page;
    float best;
    const char* savedBest;
  } cases[] = {
      {1234.5f, 1, kPageHighScore, 1234.5f, "1234"},  // strictly better, saved rounded half to even
      {1234.5f, 1, kPageOpenBox, 1234.5f, "1234"},    // equal is not better
      {20, 0, kPageAchievement, 1234.5f, "1234"},
  };
  // Running total across the rows: 40, 80, then 120, since each run adds its coins to those
  // already banked.
  int coins = 0;
  for (const Case& c : cases) {
    // The row before left its results page open, so each row starts again with the main page alone
    // active.
    for (const char* page : {kPageMainGame, kPageHighScore, kPageOpenBox, kPageAchievement})
      harness->Find(page)->SetActive(page == kPageMainGame);
    Modules::scorePlayer = c.score;
    Modules::totalMysteryBox = c.boxes;
    Modules::coinPlayer = 40;
    // A marker value: it survives unless the end of run writes the field, which is expected only
    // when the box page opens.
    Modules::nextPageOpenBox = "Other";
    Modules::HandleGameOver();
    coins += 40;

    for (const char* page : {kPageMainGame, kPageHighScore, kPageOpenBox, kPageAchievement})
      EXPECT_EQ(harness->Find(page)->ActiveSelf(), std::string_view(page) == c.page) << c.page << " vs " << page;
    // The results page, opened at once, takes the run's figures and clears the flag.
    EXPECT_EQ(Modules::showScorePlay, std::string_view(c.page) != kPageAchievement) << c.page;
    EXPECT_EQ(Modules::totalCoin, coins);
    // The saved value is checked after each run, so banking in memory without saving would fail
    // here.
    EXPECT_EQ(Verified("SaveCoin"), std::to_string(coins));
    EXPECT_FLOAT_EQ(Modules::totalScore, c.best);
    EXPECT_EQ(Verified("SaveScore"), c.savedBest);
    EXPECT_EQ(Modules::nextPageOpenBox, std::string_view(c.page) == kPageOpenBox ? "ShowAchievement" : "Other");
  }
}

TEST_F(RunLifecycleTest, FirstCrashGiftIsCoinsAndTheBoardOnce) {
  // Created inactive, so finding it active later shows that the gift opened it.
  Modules::bonusFirstBox = harness->Engine().CreateObject("BonusFirstBox", nullptr, false);
  Modules::totalCoin = 10;
  Modules::ShowBonusFirst();
  // The gift is 5000 coins on top of the 10 already held.
  EXPECT_EQ(Modules::totalCoin, 5010);
  EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));
  EXPECT_EQ(Verified("SaveSkisUnlock"), "001;002");
  EXPECT_EQ(Verified("SaveBonusWinFirst"), "1;0;0");
  EXPECT_TRUE(Modules::bonusFirstBox->ActiveSelf());

  Modules::ShowBonusFirst();  // the board is already there: only the coins
  // 5010 + 5000. The second call pays again but must not add a second "002" to the list.
  EXPECT_EQ(Modules::totalCoin, 10010);
  EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));
}

TEST_F(RunLifecycleTest, ResetClearsTheRunAndItsHud) {
  engine::Engine& engine = harness->Engine();
  // Modules is handed the containers and the multiplier text. The arrow, the guide text and the
  // icon are not passed on their own, so the reset has to reach them through their panel.
  Modules::containButtonBuy = engine.CreateObject("ContainButtonBuy");
  engine.CreateObject("HeadStart", Modules::containButtonBuy.Get());
  engine.CreateObject("ScoreBooster", Modules::containButtonBuy.Get());
  Modules::panelCrackGlass = engine.CreateObject("PanelCrackGlass");
  Modules::panelGameGuide = engine.CreateObject("PanelGameGuide");
  // Starts hidden and turned by 90 degrees, so the reset has to both show it and turn it back.
  engine::GameObject* arrow = engine.CreateObject("ArrowGuide", Modules::panelGameGuide.Get(), false);
  arrow->GetTransform().SetLocalEulerAngles(engine::Vector3(0, 0, 90));
  auto* guide = engine.CreateObject("TextGuide", Modules::panelGameGuide.Get())->AddComponent<engine::ui::Text>();
  auto* icon = engine.CreateObject("IconItemBuy", Modules::panelGameGuide.Get())->AddComponent<engine::ui::Image>();
  Modules::textXPointPlay = engine.CreateObject("TextXPointPlay");
  auto* multiplier = Modules::textXPointPlay->AddComponent<engine::ui::Text>();
  multiplier->SetText("x4");

  // Each value set here differs from the one expected after the reset, so a field the reset
  // skipped would be noticed.
  Modules::statusGame = StatusGame::over;
  Modules::speedGame = 1.4f;
  Modules::timeSaveMe = 3;
  Modules::useRocket = true;
  Modules::coinPlayer = 12;
  Modules::stepGuide = 4;
  Modules::startViewOnline = true;
  Modules::xPointPlayer = 4;
  Modules::ResetGame();
  // One frame passes before the checks, so changes that take effect during the next frame are
  // counted too.
  harness->StepFrames(1);

  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  // Checks timeSaveMe through the price: 3 continues would cost 8, none costs 1.
  EXPECT_EQ(Modules::ContinueCost(), 1);
  EXPECT_FALSE(Modules::useRocket);
  EXPECT_EQ(Modules::coinPlayer, 0);
  EXPECT_EQ(Modules::stepGuide, 0);
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(Modules::containButtonBuy->ChildCount(), 0u);
  EXPECT_FALSE(Modules::panelCrackGlass->ActiveSelf());
  EXPECT_TRUE(arrow->ActiveSelf());
  EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 0, 1e-3);
  EXPECT_EQ(guide->GetText(), "Swipe left");
  EXPECT_FALSE(icon->Enabled());
  EXPECT_EQ(multiplier->GetText(), "x1");
}

TEST_F(RunLifecycleTest, TrackPositionIsSavedOnlyForAValidSlot) {
  Modules::SaveRunTerrainPoint(engine::Vector4(0, -0.6f, 5, 0), "X");  // slot rounds to -1
  EXPECT_EQ(Verified("SaveCodeRunTerrain"), "");
  // Type and slot are both 2.5 and round to 2. The third part is -0.4 thousandths and is saved as
  // "0" without a minus sign; the fourth is 3 and is saved as "3000".
  Modules::SaveRunTerrainPoint(engine::Vector4(2.5f, 2.5f, -0.0004f, 3), "A;B");  // halves to even
  EXPECT_EQ(Modules::indexTypeTerrain, 2);
  EXPECT_EQ(Modules::indexRunTerrain, 2);
  EXPECT_EQ(Verified("SaveIndexRunTerrain"), "2");
  EXPECT_EQ(Verified("SavePointRunTerrain"), "0");
  EXPECT_EQ(Verified("SavePointHeroTerrain"), "3000");
  EXPECT_EQ(Verified("SaveCodeRunTerrain"), "A;B");
}

}  // namespace
}  // namespace game

namespace {

TEST(HeadStartLock, ShowsTheLockOnlyOnTheHeadStartButton) {
  game::ResetModules();
  plimbury_test::GameHarness harness(plimbury_test::HarnessOptions{.boot = false});
  engine::Engine& engine = harness.Engine();
  engine::GameObject* buttons = engine.CreateObject("ContainButtonBuy");
  // Returns the lock and not the button, because the checks look at the lock's image and at its
  // chain.
  auto makeButton = [&](const char* code) {
    engine::GameObject* button = engine.CreateObject(code, buttons);
    engine::GameObject* lock = engine.CreateObject("IconLock", button);
    lock->AddComponent<engine::ui::Image>();
    engine.CreateObject("Chain", lock);
    return lock;
  };
  engine::GameObject* headLock = makeButton("headStart");
  engine::GameObject* boosterLock = makeButton("scoreBooster");
  game::Modules::containButtonBuy = buttons;

  game::Modules::SetAllowHoverbike(false);
  EXPECT_FALSE(game::Modules::allowUseHoverbike);
  // The lock is shown by two separate switches, the enabled flag of its image and the active flag
  // of its chain, so both are checked each time.
  EXPECT_TRUE(headLock->GetComponent<engine::ui::Image>()->Enabled());
  EXPECT_TRUE(headLock->Find("Chain")->ActiveSelf());
  game::Modules::SetAllowHoverbike(true);
  EXPECT_FALSE(headLock->GetComponent<engine::ui::Image>()->Enabled());
  EXPECT_FALSE(headLock->Find("Chain")->ActiveSelf());
  EXPECT_TRUE(boosterLock->Find("Chain")->ActiveSelf()) << "other buttons are not touched";

  // The chain is switched on by hand as a trace. Had the repeated call gone through the buttons
  // again, it would have hidden the chain.
  headLock->Find("Chain")->SetActive(true);
  game::Modules::SetAllowHoverbike(true);
  EXPECT_TRUE(headLock->Find("Chain")->ActiveSelf()) << "the same value again changes nothing";
  // Runs while the harness still exists, so Modules lets go of the buttons before their engine is
  // destroyed.
  game::ResetModules();
}

}  // namespace
