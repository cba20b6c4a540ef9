// The real game played with a game pad only: SDL's virtual joystick, mapped by SDL's controller layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameBoot.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "support/VirtualPad.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;
using Pad = VirtualPad;

class GamepadPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pad->Attached());
    HarnessOptions options;
    options.gamepads = true;
    harness = std::make_unique<GameHarness>(options);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    input = harness->Engine().GetSystem<engine::input::InputSystem>();
    ui = harness->Engine().GetSystem<engine::ui::UiSystem>();
    page = game::FindPageMainGame();
    ASSERT_TRUE(input && ui && page);
    harness->StepFrames(2);
    ASSERT_EQ(input->GamepadsConnected(), 1) << "the game opened the pad plugged in before it started";
  }

  void Press(Pad::Button button) {
    pad->Set(button, true);
    harness->StepFrames(2);
    pad->Set(button, false);
    harness->StepFrames(4);
  }
  void Tilt(Pad::Axis axis, float value) {
    pad->SetAxis(axis, value);
    harness->StepFrames(2);
    pad->SetAxis(axis, 0);
    harness->StepFrames(4);
  }
  std::string Hint() const {
    engine::GameObject* panel = Modules::panelGameGuide.Get();
    engine::GameObject* label = panel ? panel->Find("TextGuide") : nullptr;
    auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : "";
  }
  std::string FocusName() const {
    const engine::ui::Selectable* focused = ui->Focused();
    return focused ? focused->Owner().Name() : "";
  }
  static bool Shown(const engine::GameObject* box) { return box && box->ActiveInHierarchy(); }
  static int Swipes(game::SwipeKind kind) { return game::Stats().swipes[static_cast<size_t>(kind)]; }

  // Attached before the game starts and pulled out after it ends, as a pad left plugged in.
  std::unique_ptr<VirtualPad> pad = std::make_unique<VirtualPad>();
  std::unique_ptr<GameHarness> harness;
  engine::input::InputSystem* input = nullptr;
  engine::ui::UiSystem* ui = nullptr;
  game::PageMainGame* page = nullptr;
};

// Start plays from the menu; the tutorial speaks of the pad's buttons and each of them makes its move.
TEST_F(GamepadPlayTest, ATutorialRunIsPlayedWithThePadAlone) {
  ASSERT_EQ(Modules::gameGuide, "YES");
  Press(Pad::Start);
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5)) << "Start plays";
  harness->StepFrames(2);
  EXPECT_FALSE(input->MenuNavigation()) << "in a run the D-pad swipes";
  EXPECT_EQ(Hint(), game::AllLanguages::padSwipeLeft[0]);

  struct Move {
    const char* what;
    bool stick;
    int control;
    float tilt;
    game::SwipeKind kind;
    const char* nextHint;
  };
  const Move moves[] = {
      {"D-pad left", false, Pad::DpadLeft, 0, game::SwipeKind::left, game::AllLanguages::padSwipeRight[0]},
      {"stick right", true, Pad::LeftX, 1, game::SwipeKind::right, game::AllLanguages::padSwipeUp[0]},
      {"A", false, Pad::A, 0, game::SwipeKind::up, game::AllLanguages::padSwipeDown[0]},
      {"B", false, Pad::B, 0, game::SwipeKind::down, game::AllLanguages::padUseHoverboard[0]},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    const int before = Swipes(move.kind);
    if (move.stick)
      Tilt(static_cast<Pad::Axis>(move.control), move.tilt);
    else
      Press(static_cast<Pad::Button>(move.control));
    EXPECT_EQ(Swipes(move.kind), before + 1);
    harness->StepSeconds(1.2f);  // the hero lands or stands up again
    EXPECT_EQ(Hint(), move.nextHint);
  }
  // X is the double tap: the tutorial's hoverboard step, after which it goes on past the moves.
  Press(Pad::X);
  EXPECT_EQ(Swipes(game::SwipeKind::doubleTap), 1);
  EXPECT_EQ(Modules::stepGuide, 5);
  harness->StepSeconds(2);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// Start pauses a run; in the pause box the D-pad walks its buttons with a ring, and A presses one.
TEST_F(GamepadPlayTest, StartPausesAndTheDpadFocusPressesAButtonOfTheBox) {
  Modules::gameGuide = "NO";
  Press(Pad::Start);
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5));
  harness->StepSeconds(1);
  Press(Pad::Start);
  ASSERT_TRUE(Shown(page->mesPauseGame.Get())) << "Start paused the run";
  harness->StepSeconds(0.5f);
  EXPECT_TRUE(input->MenuNavigation());

  // Walk down and up until the continue button has the focus.
  Press(Pad::DpadDown);
  ASSERT_NE(FocusName(), "") << "the first step lands in the box";
  EXPECT_TRUE(ui->FocusRingShown());
  for (int step = 0; step < 6 && FocusName() != "ButtonContinue"; ++step) Press(step < 3 ? Pad::DpadDown : Pad::DpadUp);
  ASSERT_EQ(FocusName(), "ButtonContinue");
  engine::GameObject* focused = &ui->Focused()->Owner();
  EXPECT_TRUE(focused->IsDescendantOf(*page->mesPauseGame.Get())) << "nothing under the box takes the focus";

  Press(Pad::A);
  ASSERT_TRUE(Shown(page->mesCountTime.Get())) << "A pressed the focused button: the count-down runs";
  ASSERT_TRUE(harness->StepUntil([] { return engine::Engine::Get().Time().timeScale == 1; }, 5)) << "the run resumes";
  EXPECT_FALSE(Shown(page->mesPauseGame.Get()));
  EXPECT_FALSE(ui->FocusRingShown()) << "no ring over a run";

  // Back is the back key: it pauses too, and a second press closes the box again.
  Press(Pad::Back);
  ASSERT_TRUE(Shown(page->mesPauseGame.Get()));
  Press(Pad::Back);
  EXPECT_TRUE(Shown(page->mesCountTime.Get()));
}

// A pad pulled out mid-run lets go of what it held; plugged in again, it plays on.
TEST_F(GamepadPlayTest, APadPulledOutAndPluggedInAgainPlaysOn) {
  Modules::gameGuide = "NO";
  Press(Pad::Start);
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5));
  harness->StepSeconds(1);
  pad->Set(Pad::DpadLeft, true);
  harness->StepFrames(3);
  EXPECT_TRUE(input->GetKey(engine::input::Key::Left));
  pad->Detach();
  harness->StepFrames(2);
  EXPECT_EQ(input->GamepadsConnected(), 0);
  EXPECT_FALSE(input->GetKey(engine::input::Key::Left)) << "a pulled pad holds no key down";

  pad = std::make_unique<VirtualPad>();
  ASSERT_TRUE(pad->Attached());
  harness->StepFrames(2);
  EXPECT_EQ(input->GamepadsConnected(), 1);
  harness->StepSeconds(1);
  const int before = Swipes(game::SwipeKind::right);
  Press(Pad::DpadRight);
  EXPECT_EQ(Swipes(game::SwipeKind::right), before + 1);
}

}  // namespace
}  // namespace plimbury_test
