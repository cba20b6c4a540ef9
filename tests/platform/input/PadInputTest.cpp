// Pad buttons become the keyboard's keys in a run and focus steps in menus.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::input::Key;
using engine::input::NavMove;
using engine::input::PadButton;

struct PadFixture {
  PadFixture() {
    input = engine->AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
    // Keys that stand in for buttons would otherwise also play swipes.
    input->SetKeyGestures(false);
  }
  void Step() { engine.Step(1.0f / 60); }
  plimbury_test::BareEngine engine;
  engine::input::InputSystem* input;
};

TEST(PadInput, EachButtonStandsForItsKeyInARunAndForAStepInMenus) {
  // Key::Count and -1 both mean that nothing is expected. B, for example, is Down in a run but
  // Escape in menus, while A is Up in a run and in menus becomes the Press step with no key at
  // all.
  struct Case {
    PadButton button;
    Key runKey;       // Count: none
    int menuMove;     // -1: no step
    Key menuKey;
  };
  const Case cases[] = {
      {PadButton::DpadLeft, Key::Left, static_cast<int>(NavMove::Left), Key::Count},
      {PadButton::DpadRight, Key::Right, static_cast<int>(NavMove::Right), Key::Count},
      {PadButton::DpadUp, Key::Up, static_cast<int>(NavMove::Up), Key::Count},
      {PadButton::DpadDown, Key::Down, static_cast<int>(NavMove::Down), Key::Count},
      {PadButton::A, Key::Up, static_cast<int>(NavMove::Press), Key::Count},
      {PadButton::B, Key::Down, -1, Key::Escape},
      {PadButton::X, Key::Space, -1, Key::Count},
      {PadButton::Back, Key::Escape, -1, Key::Escape},
      {PadButton::Start, Key::Escape, -1, Key::Escape},
      {PadButton::Y, Key::Count, -1, Key::Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::input::PadButtonName(c.button));
    for (const bool menus : {false, true}) {
      // A fresh engine for each button and mode keeps held keys and the last device from carrying
      // over.
      PadFixture f;
      f.input->SetMenuNavigation(menus);
      f.input->InjectPadButton(c.button, true);
      f.Step();
      const Key key = menus ? c.menuKey : c.runKey;
      // The button is not released here, so a mapped key gives exactly one event, its press.
      EXPECT_EQ(f.input->KeyEvents().size(), key == Key::Count ? 0u : 1u) << (menus ? "menus" : "run");
      if (key != Key::Count) {
        EXPECT_TRUE(f.input->GetKeyDown(key));
      }
      // In a run no step may appear, whatever the row says for menus.
      const int move = menus ? c.menuMove : -1;
      ASSERT_EQ(f.input->NavigationMoves().size(), move < 0 ? 0u : 1u);
      if (move >= 0) {
        EXPECT_EQ(static_cast<int>(f.input->NavigationMoves()[0]), move);
      }
      // Holds for Y too, which yields neither key nor step: the press alone marks the pad as the
      // device in use.
      EXPECT_EQ(f.input->LastDevice(), engine::input::InputDevice::Pad);
    }
  }
}

// The release lets go of the key the press took, even when the menus came between them.
TEST(PadInput, AReleaseAfterTheMenusOpenedLetsGoOfTheKeyItPressed) {
  PadFixture f;
  f.input->InjectPadButton(PadButton::DpadLeft, true);
  f.Step();
  ASSERT_TRUE(f.input->GetKey(Key::Left));
  // The mode changes while the button is held. If the release were mapped by the new mode, where
  // this button is a step and not a key, Left would stay down for good.
  f.input->SetMenuNavigation(true);
  f.input->InjectPadButton(PadButton::DpadLeft, false);
  f.Step();
  EXPECT_TRUE(f.input->GetKeyUp(Key::Left));
  EXPECT_TRUE(f.input->NavigationMoves().empty());

  // Menu navigation is still on, and Start now gives Enter in place of its default Escape.
  f.input->SetPadStartKey(Key::Enter);
  f.input->InjectPadButton(PadButton::Start, true);
  f.Step();
  EXPECT_TRUE(f.input->GetKeyDown(Key::Enter)) << "Start stands for the key the game gives it";
  // Lets go of both the key and the button behind it, though no release of Start was injected.
  f.input->ReleaseAll();
  f.Step();
  EXPECT_FALSE(f.input->GetKey(Key::Enter));
  EXPECT_FALSE(f.input->PadButtonHeld(PadButton::Start));
}

}  // namespace
