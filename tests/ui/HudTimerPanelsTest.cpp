// Power-up timer panels: slots and columns, the shrinking fill, closing, and re-picking.
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "HudFixture.h"
#include "ui/hud/HudSettleBody.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/PanelShowUseItem.h"
#include "platform/ui/Text.h"

namespace plimbury_test {
namespace {

using game::HudWidgets;
using game::Modules;
using game::PanelShowUseItem;
using game::TypeItems;

// One row for ChooseTimerSlot: the slots already taken, in no fixed order, whether boosts are
// owned, and the slot that must come out.
struct SlotCase {
  std::vector<int> used;
  bool boosts;
  int expected;
};

// Slots run two to a row, even ones in the left column and odd ones in the right. Without boosts
// the lowest free number wins, so {0, 2} gives 1. With boosts the lowest free odd number wins, so
// {1, 3, 0} gives 5 and a taken slot 0 makes no difference.
TEST(ChooseTimerSlot, TakesTheFirstFreeSlotAndOnlyOddOnesBesideBoosts) {
  const SlotCase cases[] = {
      {{}, false, 0},        {{}, true, 1},          {{0, 1}, false, 2},     {{1, 0}, false, 2},
      {{0, 2}, false, 1},    {{1, 3}, false, 0},     {{0, 1, 2}, false, 3},  {{1}, true, 3},
      {{0}, true, 1},        {{1, 3, 0}, true, 5},   {{3}, true, 1},          {{2}, false, 0},
  };
  for (const SlotCase& c : cases)
    EXPECT_EQ(HudWidgets::ChooseTimerSlot(c.used, c.boosts), c.expected)
        << "used " << c.used.size() << " slots, boosts " << c.boosts;
}

class TimerPanels : public HudFixture {
 protected:
  // Runs after the fixture's constructor, whose ResetModules would otherwise undo these values.
  // Both ends of a range are equal, so a duration picked between them has to be 1 s.
  TimerPanels() {
    // Whole, fixed durations: 1 s is 50 physics steps.
    for (engine::Vector2* range : {&Modules::timeUseMagnet, &Modules::timeUsePower, &Modules::timeUseRocket,
                                   &Modules::timeUseXPoint, &Modules::timeUseSkis})
      *range = {1, 1};
  }

  // Finds the live panel of one kind, or null. Panels queued for destruction can still be children
  // of the container, so they are passed over; otherwise a finished panel could be taken for a
  // running one.
  PanelShowUseItem* Panel(TypeItems item) {
    for (size_t i = 0; i < Timers()->ChildCount(); ++i) {
      engine::GameObject* child = Timers()->GetChild(i);
      auto* panel = child->GetComponent<PanelShowUseItem>();
      if (panel && !child->IsDestroyQueued() && panel->codeItemNow == item) return panel;
    }
    return nullptr;
  }
  // For slot n, x is -490 when n is even and 250 when it is odd, and y is 60 for each full pair
  // below it: slot 5 is at (250, 120).
  static engine::Vector3 Place(const PanelShowUseItem* panel) {
    return panel->Owner().GetTransform().LocalPosition();
  }
  static float Fill(const PanelShowUseItem* panel) {
    return panel->Owner().Find("RunTime")->GetComponent<engine::ui::Image>()->FillAmount();
  }
  // ChildCount alone would also count panels that are waiting to be destroyed.
  size_t LiveCount() {
    size_t count = 0;
    for (size_t i = 0; i < Timers()->ChildCount(); ++i) count += Timers()->GetChild(i)->IsDestroyQueued() ? 0 : 1;
    return count;
  }
};

TEST_F(TimerPanels, FillTwoColumnsAndDropIntoAFreedRow) {
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::sneaker, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::xpoint, nullptr);
  Steps(3);
  ASSERT_EQ(LiveCount(), 3u);
  EXPECT_EQ(Panel(TypeItems::magnet)->numberSlot, 0);
  EXPECT_EQ(Place(Panel(TypeItems::magnet)), engine::Vector3(-490, 0, 0));
  EXPECT_EQ(Panel(TypeItems::sneaker)->numberSlot, 1);
  EXPECT_EQ(Place(Panel(TypeItems::sneaker)), engine::Vector3(250, 0, 0));
  EXPECT_EQ(Panel(TypeItems::xpoint)->numberSlot, 2);
  EXPECT_EQ(Place(Panel(TypeItems::xpoint)), engine::Vector3(-490, 60, 0));

  // Slot 0 closes: slot 2 takes its row and falls into it; a new power-up takes slot 2.
  Panel(TypeItems::magnet)->RemovePanel(true);
  Seconds(0.8f);  // the close, then the fall
  ASSERT_EQ(Panel(TypeItems::magnet), nullptr);
  // Falling one row takes 2 off the slot number, which keeps the panel in its column: slot 2
  // becomes 0 and y goes from 60 to 0.
  EXPECT_EQ(Panel(TypeItems::xpoint)->numberSlot, 0);
  EXPECT_FLOAT_EQ(Place(Panel(TypeItems::xpoint)).y, 0);
  HudWidgets::SetPanelShowItem(TypeItems::jetpack, nullptr);
  Steps(1);
  // Slots 0 and 1 are taken by xpoint and sneaker, so 2 is the lowest free one again.
  EXPECT_EQ(Panel(TypeItems::jetpack)->numberSlot, 2);
  EXPECT_EQ(Place(Panel(TypeItems::jetpack)), engine::Vector3(-490, 60, 0));
}

TEST_F(TimerPanels, UseOnlyTheRightColumnWhileBoostsAreOwned) {
  // A single head start is enough to close the left column to new panels.
  Modules::totalHeadStart = 1;
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::sneaker, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::xpoint, nullptr);
  Steps(1);
  EXPECT_EQ(Panel(TypeItems::magnet)->numberSlot, 1);
  EXPECT_EQ(Panel(TypeItems::sneaker)->numberSlot, 3);
  EXPECT_EQ(Panel(TypeItems::xpoint)->numberSlot, 5);
  EXPECT_EQ(Place(Panel(TypeItems::xpoint)), engine::Vector3(250, 120, 0));
}

// Counts the steps exactly: 1 + 24 = 25 of 50 leaves the fill at half, 25 more empty it, and the
// step after that starts the close.
TEST_F(TimerPanels, FillShrinksOverTheDurationThenThePanelEndsThePowerUp) {
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  Steps(1);  // starts and counts its first step
  PanelShowUseItem* panel = Panel(TypeItems::magnet);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->totalTime, 50);
  Steps(24);
  EXPECT_FLOAT_EQ(Fill(panel), 0.5f);
  Steps(25);
  EXPECT_FLOAT_EQ(Fill(panel), 0);
  // An empty bar is not yet a closing panel; the two are one step apart.
  EXPECT_FALSE(panel->Closing());
  Steps(1);
  EXPECT_TRUE(panel->Closing());
  EXPECT_TRUE(panel->Owner().GetComponent<engine::Animator>()->IsInState("Close"));
  // The hero's remover is called when the close has finished, not when it starts, so the power-up
  // outlasts the bar by the length of the close.
  EXPECT_TRUE(removers_->calls.empty());
  Seconds(0.4f);
  EXPECT_EQ(Panel(TypeItems::magnet), nullptr);
  EXPECT_EQ(removers_->calls, std::vector<std::string>{"RemoveMagnetItem true"});
}

TEST_F(TimerPanels, EachKindEndsItsOwnPowerUpAndRemovePanelFalseEndsNone) {
  HudWidgets::SetPanelShowItem(TypeItems::sneaker, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::xpoint, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::hoverboard, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::jetpack, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  Steps(1);
  EXPECT_TRUE(HudWidgets::RemoveItemPanels(TypeItems::sneaker, true));
  EXPECT_TRUE(HudWidgets::RemoveItemPanels(TypeItems::xpoint, true));
  EXPECT_TRUE(HudWidgets::RemoveItemPanels(TypeItems::hoverboard, true));
  // Jetpack has a panel, so the call returns true, yet no remover for it appears in the log below.
  EXPECT_TRUE(HudWidgets::RemoveItemPanels(TypeItems::jetpack, true));  // ends by itself on the hero
  EXPECT_TRUE(HudWidgets::RemoveItemPanels(TypeItems::magnet, false));
  // No balloon panel was put up, so there is nothing to remove and the answer is false.
  EXPECT_FALSE(HudWidgets::RemoveItemPanels(TypeItems::balloon, true));
  Seconds(0.5f);
  EXPECT_EQ(LiveCount(), 0u);
  // Five panels close but three removers are logged: jetpack has none, and magnet was removed with
  // false. The order is that in which the closes were asked for.
  EXPECT_EQ(removers_->calls,
            (std::vector<std::string>{"RemovePowerItem", "RemoveXPointItem", "RemoveSkisItem true"}));
}

// Magnet's counter must stand still through both blocks of 10 steps, first because of useRocket
// and then because of the status, while jetpack's gains 10 in each.
TEST_F(TimerPanels, OnlyFlightTimersCountDuringAFlightOrOutsidePlay) {
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::jetpack, nullptr);
  Steps(1);
  const int magnetAt = Panel(TypeItems::magnet)->runTimeCool;
  const int jetpackAt = Panel(TypeItems::jetpack)->runTimeCool;
  Modules::useRocket = true;
  Steps(10);
  EXPECT_EQ(Panel(TypeItems::magnet)->runTimeCool, magnetAt);
  EXPECT_EQ(Panel(TypeItems::jetpack)->runTimeCool, jetpackAt + 10);
  Modules::useRocket = false;
  Modules::statusGame = game::StatusGame::bonusEffect;
  Steps(10);
  EXPECT_EQ(Panel(TypeItems::magnet)->runTimeCool, magnetAt);
  EXPECT_EQ(Panel(TypeItems::jetpack)->runTimeCool, jetpackAt + 20);
}

TEST_F(TimerPanels, ACrashClearsEveryPanelWithoutEndingPowerUps) {
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::sneaker, nullptr);
  Steps(1);
  Modules::statusGame = game::StatusGame::over;
  Steps(1);
  // ChildCount is used here, not LiveCount: one step after the crash the panels are really gone,
  // with no closing animation in between.
  EXPECT_EQ(Timers()->ChildCount(), 0u);
  EXPECT_TRUE(removers_->calls.empty());
}

// The second pick comes at step 30 of 50. It reuses the slot's panel instead of adding another,
// and the counter starts over, so one more step reads 1.
TEST_F(TimerPanels, PickingARunningPowerUpRestartsItsPanel) {
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  Steps(30);
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  Steps(1);
  EXPECT_EQ(LiveCount(), 1u);
  EXPECT_EQ(Panel(TypeItems::magnet)->runTimeCool, 1);
}

// The close is 2 steps old when the magnet is picked again. The pick must call that close off; if
// it ran on, it would destroy the panel and end the power-up the player has just renewed.
TEST_F(TimerPanels, PickingAgainWhileClosingKeepsTheRenewedPanelAndPowerUp) {
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  Steps(1);
  PanelShowUseItem* panel = Panel(TypeItems::magnet);
  panel->RemovePanel(true);
  Steps(2);
  ASSERT_TRUE(panel->Closing());

  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  Seconds(0.6f);  // well past the close that was under way
  // The same pointer as before, so the closing panel was revived and not replaced by a new one.
  ASSERT_EQ(Panel(TypeItems::magnet), panel);
  EXPECT_FALSE(panel->Closing());
  EXPECT_TRUE(panel->handleContent);
  EXPECT_GT(panel->runTimeCool, 0);
  EXPECT_TRUE(removers_->calls.empty());
  EXPECT_FALSE(panel->Owner().GetComponent<engine::Animator>()->IsInState("Close"));

  // The renewed power-up still ends when its own time runs out.
  Seconds(1.5f);
  EXPECT_EQ(Panel(TypeItems::magnet), nullptr);
  EXPECT_EQ(removers_->calls, std::vector<std::string>{"RemoveMagnetItem true"});
}

// Guards the end of a close against being handled more than once when several physics steps share
// a frame. A second pass would call the remover again and lower the left column by another row.
TEST_F(TimerPanels, ALongFrameClosesAPanelOnlyOnce) {
  for (TypeItems item : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint, TypeItems::jetpack,
                         TypeItems::hoverboard})
    HudWidgets::SetPanelShowItem(item, nullptr);  // slots 0 … 4
  Steps(1);
  Panel(TypeItems::magnet)->RemovePanel(true);
  // Frames of 0.2 s: ten physics steps each, so several steps fall inside the 0.3 s close.
  for (int frame = 0; frame < 5; ++frame) engine_.Step(0.2f);
  EXPECT_EQ(removers_->calls, std::vector<std::string>{"RemoveMagnetItem true"});
  // The left column moved down by exactly one row.
  EXPECT_EQ(Panel(TypeItems::xpoint)->numberSlot, 0);
  // Started in slot 4, one row above xpoint; the sneaker in the right column must not move at all.
  EXPECT_EQ(Panel(TypeItems::hoverboard)->numberSlot, 2);
  EXPECT_EQ(Panel(TypeItems::sneaker)->numberSlot, 1);
  EXPECT_FLOAT_EQ(Place(Panel(TypeItems::hoverboard)).y, 60);
}

TEST_F(TimerPanels, HoverboardPanelShowsTheBoardsLeft) {
  Modules::totalSkis = 4;
  HudWidgets::SetPanelShowItem(TypeItems::hoverboard, nullptr);
  HudWidgets::SetPanelShowItem(TypeItems::magnet, nullptr);
  // One less than the 4 owned, as the board in use is not counted. Other kinds leave the label
  // blank.
  EXPECT_EQ(Panel(TypeItems::hoverboard)->Owner().Find("Number")->GetComponent<engine::ui::Text>()->GetText(), "3");
  EXPECT_EQ(Panel(TypeItems::magnet)->Owner().Find("Number")->GetComponent<engine::ui::Text>()->GetText(), "");
}

}  // namespace
}  // namespace plimbury_test
