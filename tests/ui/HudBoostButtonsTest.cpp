// Boost buttons: which are put up and where, what a tap spends, the locks, and the drop.
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/SaveLoadData.h"
#include "ui/hud/BoostButtons.h"
#include "ui/widgets/ButtonItemBuy.h"

namespace plimbury_test {
namespace {

using game::BoostButtons;
using game::Modules;
using game::TypeItems;

// Reads the buttons back from the scene and taps them through their Button component. What a tap
// starts arrives in started_ through the fixture's hero hook, so a test can tell a refused tap
// (started_ unchanged) from one that spent a boost.
class BoostButtonsTest : public HudFixture {
 protected:
  // Gives null when no button with that code is up, which the first test relies on.
  engine::GameObject* Button(const char* code) { return BoostButtons::FindButton(code); }
  static std::string Number(engine::GameObject* button) {
    return button->Find("Number")->GetComponent<engine::ui::Text>()->GetText();
  }
  // The lock counts as shown when the icon's image is enabled and its first child is active too;
  // with either one off this returns false.
  static bool LockShown(engine::GameObject* button) {
    engine::GameObject* lock = button->Find("IconLock");
    return lock->GetComponent<engine::ui::Image>()->Enabled() && lock->GetChild(0)->ActiveSelf();
  }
  static void Tap(engine::GameObject* button) { button->GetComponent<engine::ui::Button>()->Click(); }
  static std::string Saved(const char* key) { return game::SaveLoadData::LoadData(key, true); }
};

// The rows share one engine and rebuild the buttons in turn, so a button left over from the row
// before would break the child count: {0, 2} follows a row with a head start and must still give
// one child.
TEST_F(BoostButtonsTest, PutsUpOneButtonPerBoostOwned) {
  struct Case {
    int headStarts, boosters;
    bool headButton, boosterButton;
    float boosterY;
  };
  // The booster's height depends on its neighbour: alone it sits at y 0, and with a head start
  // below it at 120. boosterY is not read in rows without a booster.
  const Case cases[] = {{1, 0, true, false, 0}, {0, 2, false, true, 0}, {3, 2, true, true, 120}, {0, 0, false, false, 0}};
  for (const Case& c : cases) {
    Modules::totalHeadStart = c.headStarts;
    Modules::totalScoreBooster = c.boosters;
    BoostButtons::ReCreateButtonItemBuys();
    SCOPED_TRACE(std::to_string(c.headStarts) + " head starts, " + std::to_string(c.boosters) + " boosters");
    ASSERT_EQ(Button("headStart") != nullptr, c.headButton);
    ASSERT_EQ(Button("scoreBooster") != nullptr, c.boosterButton);
    EXPECT_EQ(Buttons()->ChildCount(), static_cast<size_t>(c.headButton) + static_cast<size_t>(c.boosterButton));
    if (c.headButton) {
      EXPECT_EQ(Button("headStart")->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
      EXPECT_EQ(Number(Button("headStart")), std::to_string(c.headStarts));
      EXPECT_TRUE(LockShown(Button("headStart")));
    }
    if (c.boosterButton) {
      EXPECT_EQ(Button("scoreBooster")->GetTransform().LocalPosition(), engine::Vector3(0, c.boosterY, 0));
      EXPECT_EQ(Number(Button("scoreBooster")), std::to_string(c.boosters));
    }
    // Putting the buttons up does not itself permit the head start; the permission has to come
    // from elsewhere.
    EXPECT_FALSE(Modules::allowUseHoverbike);
  }
}

TEST_F(BoostButtonsTest, HeadStartWaitsForItsLockThenSpendsOneAndSavesIt) {
  Modules::totalHeadStart = 2;
  // Takes the tutorial out of play, since it has its own rule for which taps count.
  Modules::gameGuide = "NO";
  BoostButtons::CreateButtonItemBuys();
  engine::GameObject* head = Button("headStart");
  // allowUseHoverbike is still false, so this tap must neither start anything nor lower the count.
  Tap(head);
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(Modules::totalHeadStart, 2);

  Modules::allowUseHoverbike = true;
  // The argument true takes the lock away; it does not put it on. The flag above and this picture
  // are set separately.
  BoostButtons::ShowHeadStartLock(true);
  EXPECT_FALSE(LockShown(head));
  Tap(head);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].codeItem, TypeItems::hoverbike);
  // The x of the fixture's hero, which stands at {5, 0, 0}.
  EXPECT_FLOAT_EQ(started_[0].pointX, 5);
  EXPECT_TRUE(started_[0].useBuy);
  EXPECT_EQ(Modules::totalHeadStart, 1);
  // Read with no step since the tap, so the save happens within the tap itself and not on a later
  // frame.
  EXPECT_EQ(Saved("SaveHeadStart"), "1");
  EXPECT_EQ(Number(head), "1");

  // Outside play a tap does nothing.
  Modules::statusGame = game::StatusGame::over;
  // One head start is left and the lock is off, so the game status alone is what stops this tap.
  Tap(head);
  EXPECT_EQ(started_.size(), 1u);
}

// Follows the last head start from 1 to 0: the count shows 0 at once, the button closes over the
// next frames, and then the booster falls from y 120 to 0.
TEST_F(BoostButtonsTest, TheLastBoostClosesItsButtonAndTheOtherDropsIntoItsPlace) {
  Modules::totalHeadStart = 1;
  Modules::totalScoreBooster = 2;
  Modules::gameGuide = "NO";
  BoostButtons::CreateButtonItemBuys();
  Modules::allowUseHoverbike = true;
  Seconds(0.5f);
  Tap(Button("headStart"));
  EXPECT_EQ(Modules::totalHeadStart, 0);
  EXPECT_EQ(Number(Button("headStart")), "0");
  Seconds(1.0f);  // the close, AddForeDown at its end, then the fall
  // The closed button is switched off but can still be found by its code; it is not destroyed.
  EXPECT_FALSE(Button("headStart")->ActiveSelf());
  EXPECT_FLOAT_EQ(Button("scoreBooster")->GetTransform().LocalPosition().y, 0);

  Tap(Button("scoreBooster"));
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[1].codeItem, TypeItems::scoreBooster);
  EXPECT_EQ(Modules::totalScoreBooster, 1);
  EXPECT_EQ(Saved("SaveScoreBooster"), "1");
  // One booster remains after this tap, so its button stays up, unlike the head start's.
  EXPECT_TRUE(Button("scoreBooster")->ActiveSelf());
}

// The guide panel is built by hand with the two children the tap works on: TextGuide, whose text
// changes, and IconItemBuy, whose image is switched off.
TEST_F(BoostButtonsTest, DuringTheTutorialOnlyTheHeadStartAtItsStepWorks) {
  engine::GameObject* guide = engine_->CreateObject("panelGameGuide", canvas_);
  engine_->CreateObject("TextGuide", guide)->AddComponent<engine::ui::Text>();
  engine::GameObject* icon = engine_->CreateObject("IconItemBuy", guide);
  icon->AddComponent<engine::ui::Image>();
  Modules::panelGameGuide = guide;
  Modules::totalHeadStart = 1;
  Modules::totalScoreBooster = 1;
  Modules::gameGuide = "YES";
  Modules::stepGuide = 4;
  BoostButtons::CreateButtonItemBuys();
  Modules::allowUseHoverbike = true;

  // At step 4 both taps are refused, although both boosts are owned and allowUseHoverbike is true,
  // so the tutorial step is what blocks them.
  Tap(Button("scoreBooster"));
  Tap(Button("headStart"));
  EXPECT_TRUE(started_.empty());
  EXPECT_EQ(Modules::totalScoreBooster, 1);

  Modules::stepGuide = 5;
  Tap(Button("headStart"));
  ASSERT_EQ(started_.size(), 1u);
  // The accepted tap also ends the tutorial: the step moves from 5 to 6, and gameGuide becomes
  // "NO" in memory and in the save.
  EXPECT_EQ(Modules::stepGuide, 6);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(Saved("SaveGameGuide"), "NO");
  EXPECT_EQ(guide->Find("TextGuide")->GetComponent<engine::ui::Text>()->GetText(),
            game::AllLanguages::playBeginMove[Modules::indexLanguage]);
  EXPECT_FALSE(icon->GetComponent<engine::ui::Image>()->Enabled());
  // The hint goes a second later, even though the spent button has closed by then.
  Seconds(1.1f);
  EXPECT_FALSE(guide->ActiveSelf());
}

TEST_F(BoostButtonsTest, RebuildingReplacesTheButtonsAtOnce) {
  Modules::totalHeadStart = 1;
  BoostButtons::CreateButtonItemBuys();
  Modules::totalScoreBooster = 3;
  BoostButtons::ReCreateButtonItemBuys();
  // Counted with no step in between. A head start button that was merely queued for destruction
  // would still be a child here and make the count 3.
  EXPECT_EQ(Buttons()->ChildCount(), 2u);
  EXPECT_EQ(Button("scoreBooster")->GetTransform().LocalPosition().y, 120);
  Steps(1);
  // A frame later the count must hold, so no delayed destruction may reach the new buttons.
  EXPECT_EQ(Buttons()->ChildCount(), 2u);
}

}  // namespace
}  // namespace plimbury_test
