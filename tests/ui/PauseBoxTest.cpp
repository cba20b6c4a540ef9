// Pause, the resume count-down and leaving a run from the pause box, on the real game.
#include "RunBoxesFixture.h"
#include "platform/ui/Text.h"
#include "state/SaveLoadData.h"
#include "ui/boxes/MessagePauseGame.h"
#include "ui/boxes/UpdateCountTime.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

// Pauses a live run by button and by back key, and follows it through the count-down back into
// play or through the home button to the menu. The time scale is the main witness: at 0 the hero
// and the score must stand still while the harness goes on stepping, so box closing and count-down
// have to run on unscaled time. The helpers read the hero's position and the number on show
// straight from the scene.
class PauseBoxTest : public RunBoxesFixture {
 protected:
  float HeroZ() const { return Modules::mainCharacter->GetTransform().Position().z; }
  game::MessagePauseGame* Pause() const { return PauseBox()->GetComponent<game::MessagePauseGame>(); }
  std::string NumberShown() const {
    // The number is found by its component among the count box's children; with none there the
    // result is an empty string.
    for (size_t i = 0; i < CountBox()->ChildCount(); ++i)
      if (auto* number = CountBox()->GetChild(i)->GetComponent<game::UpdateCountTime>()) return number->myText->GetText();
    return "";
  }
  void TapPauseButton() {
    ASSERT_TRUE(page->buttonPause && page->buttonPause->ActiveInHierarchy()) << "the pause button shows in a run";
    TapWidget(page->buttonPause.Get());
  }
};

TEST_F(PauseBoxTest, PauseFreezesTheRunAndTheCountDownResumesItInUnscaledTime) {
  TapPauseButton();
  ASSERT_TRUE(Shown(PauseBox()));
  EXPECT_EQ(TimeScale(), 0);
  // The later comparisons are exact, because at time scale 0 not even a tiny movement is allowed.
  const float z = HeroZ();
  const float score = Modules::scorePlayer;
  harness->StepSeconds(2);
  EXPECT_EQ(HeroZ(), z) << "the hero stands still";
  EXPECT_EQ(Modules::scorePlayer, score);
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "pause is no phase of its own";

  TapButton(PauseBox(), "ButtonContinue");
  ASSERT_TRUE(Shown(CountBox()));
  EXPECT_EQ(CountBox()->FindDescendant("TextStartIn")->GetComponent<engine::ui::Text>()->GetText(), "Resume in");
  EXPECT_EQ(NumberShown(), "3");
  harness->StepSeconds(1);
  EXPECT_EQ(NumberShown(), "2");
  EXPECT_FALSE(Shown(PauseBox())) << "the pause box closed while the time stood";
  harness->StepSeconds(1);
  EXPECT_EQ(NumberShown(), "1");
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(HeroZ(), z);
  // Two beats are over, so this stops at about 2.9 s of a three-second count. The next 0.2 s cross
  // the end, and the scale must be 1 by then.
  harness->StepSeconds(0.9f);
  EXPECT_EQ(TimeScale(), 0) << "the run resumes only after the third beat";
  harness->StepSeconds(0.2f);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Shown(CountBox()));
  harness->StepSeconds(0.5f);
  EXPECT_GT(HeroZ(), z) << "the hero runs again";
  EXPECT_EQ(CountNumbers(), 0);
}

// The back key pauses a run, and a later press resumes it with the count-down, not at once. The
// press that opened the box does not also close it, and presses while the box closes or while
// it counts start no second count-down.
TEST_F(PauseBoxTest, TheBackKeyPausesAndResumesWithOneCountDown) {
  PressBack(2);
  ASSERT_TRUE(Shown(PauseBox())) << "the press that opened the pause box did not close it";
  EXPECT_EQ(TimeScale(), 0);

  PressBack(2);
  ASSERT_TRUE(Shown(CountBox()));
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(Shown(PauseBox())) << "still closing";
  // Two more requests to resume, one by key and one by a direct call, arrive while the box is
  // closing. Neither may add a second number.
  PressBack(2);
  Pause()->ButtonCloseClick();
  harness->StepFrames(1);
  EXPECT_EQ(CountNumbers(), 1);
  // Long enough for the pause box to finish closing, yet well inside the first beat.
  harness->StepSeconds(0.3f);
  ASSERT_FALSE(Shown(PauseBox()));
  PressBack(2);
  EXPECT_EQ(CountNumbers(), 1);
  EXPECT_FALSE(Shown(PauseBox())) << "a press while counting does not reach the page under it";

  // The count takes three seconds from its start, so a limit of 4 leaves a margin.
  ASSERT_TRUE(harness->StepUntil([this] { return TimeScale() == 1; }, 4));
  EXPECT_FALSE(Shown(CountBox()));
  harness->StepFrames(2);
  EXPECT_EQ(CountNumbers(), 0) << "no number outlives the count-down";

  // No left-over count-down resumes the next pause early.
  PressBack(2);
  ASSERT_TRUE(Shown(PauseBox()));
  // Longer than a whole count-down, so a number left from the first resume would have set the
  // scale back to 1 by now.
  harness->StepSeconds(4);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Shown(PauseBox()));
}

TEST_F(PauseBoxTest, HomeFromPauseKeepsTheBestScoreAndTheRunsCoinsAndShowsTheMenu) {
  harness->StepSeconds(1);
  TapPauseButton();
  harness->StepSeconds(0.4f);
  // Lies 1234 above the stored best, so leaving has to record a new one.
  Modules::scorePlayer = Modules::totalScore + 1234;
  Modules::coinPlayer = 37;
  // Expected values are taken before the tap, since leaving the run changes the totals.
  const float best = Modules::scorePlayer;
  const int coins = Modules::totalCoin;
  TapButton(PauseBox(), "ButtonHome");

  // The scale must return to 1 here without any count-down.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FALSE(Shown(PauseBox()));
  EXPECT_TRUE(Modules::containMainGame->ActiveSelf()) << "straight back to the menu, no results page";
  EXPECT_TRUE(page->containUIMenu->ActiveSelf());
  EXPECT_EQ(Modules::totalScore, best);
  // The best score is saved as a whole number, so the float is cast before it is turned into text.
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveScore", true), std::to_string(static_cast<long long>(best)));
  // The run's 37 coins are added exactly once, both in memory and in the store.
  EXPECT_EQ(Modules::totalCoin, coins + 37);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), std::to_string(coins + 37));
  EXPECT_FALSE(Modules::autoTapPlay);
  EXPECT_EQ(game::Stats().runEnds, 0) << "leaving early is no end of run";
}

}  // namespace
}  // namespace plimbury_test
