/*
 * Feeds touches and keys into an input system and checks what a game would see in each frame.
 * Injected input waits until the next engine step, which makes it the state that the queries
 * report. A touch shows one phase per frame, so a quick press and release spreads over several
 * frames, while key events of one frame are all listed together. Key presses are also played as
 * swipes from the screen centre under a touch id of their own, unless key gestures are turned off.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::input::TouchPhase;

struct InputFixture {
  InputFixture() { input = engine->AddSystem(std::make_unique<engine::input::InputSystem>(480, 800)); }
  // Phase of the touch this frame, or -1 when there is none.
  int PhaseAfterStep(int id = engine::input::kMouseTouchId) {
    // Steps before it looks, so each call uses up one frame and two calls in a row see two
    // successive frames.
    engine.Step(1.0f / 60);
    const engine::input::Touch* touch = input->FindTouch(id);
    return touch ? static_cast<int>(touch->phase) : -1;
  }
  // The engine owns the input system; the pointer below only borrows it and is valid as long as
  // this member lives.
  plimbury_test::BareEngine engine;
  engine::input::InputSystem* input;
};

TEST(Input, PressAndReleaseInOneFrameStillShowBothPhases) {
  InputFixture f;
  f.input->InjectTouch(TouchPhase::Began, 10, 20);
  f.input->InjectTouch(TouchPhase::Ended, 12, 20);  // same frame: the release waits
  EXPECT_EQ(f.PhaseAfterStep(), static_cast<int>(TouchPhase::Began));
  EXPECT_EQ(f.PhaseAfterStep(), static_cast<int>(TouchPhase::Ended));
  EXPECT_EQ(f.PhaseAfterStep(), -1);
}

TEST(Input, SwipeMovesThenHoldsStillThenEnds) {
  InputFixture f;
  f.input->Swipe({100, 100}, {200, 100}, 2);
  // The 2 passed to Swipe is the number of Moved frames, so the swipe lasts four frames. The plain
  // numbers rest on the order of TouchPhase.
  const int expected[] = {0, 1, 1, 3, -1};  // Began, Moved, Moved, Ended, gone
  for (int phase : expected) EXPECT_EQ(f.PhaseAfterStep(), phase);
  f.input->InjectTouch(TouchPhase::Began, 5, 5);
  // This frame shows Began. Stationary needs a further frame without new input.
  f.PhaseAfterStep();
  EXPECT_EQ(f.PhaseAfterStep(), static_cast<int>(TouchPhase::Stationary));
}

TEST(Input, KeysAreDownForOneFrameAndDriveTheGestures) {
  InputFixture f;
  f.input->PressKey(engine::input::Key::Left);
  f.engine.Step(1.0f / 60);
  EXPECT_TRUE(f.input->GetKeyDown(engine::input::Key::Left));
  const engine::input::Touch* touch = f.input->FindTouch(engine::input::kKeyGestureTouchId);
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->position, engine::Vector2(240, 400));  // from the screen centre
  f.engine.Step(1.0f / 60);
  EXPECT_FALSE(f.input->GetKeyDown(engine::input::Key::Left));
  EXPECT_TRUE(f.input->GetKeyUp(engine::input::Key::Left));
  touch = f.input->FindTouch(engine::input::kKeyGestureTouchId);
  ASSERT_NE(touch, nullptr);
  EXPECT_LT(touch->position.x, 240 - 100) << "a swipe to the left, far past any threshold";

  f.input->SetKeyGestures(false);
  f.input->PressKey(engine::input::Key::Escape);
  // These frames let the first Escape go down and up again, so BackKeyDown below answers to the
  // second press.
  f.engine.Step(1.0f / 60, 3);
  f.input->PressKey(engine::input::Key::Escape);
  f.engine.Step(1.0f / 60);
  EXPECT_TRUE(f.input->BackKeyDown());
  EXPECT_EQ(f.input->FindTouch(engine::input::kKeyGestureTouchId), nullptr);
}

TEST(Input, EveryKeyPressCountsInOrderHoweverShort) {
  InputFixture f;
  // Three taps within one frame, then a key held across frames.
  for (engine::input::Key key : {engine::input::Key::Left, engine::input::Key::Up, engine::input::Key::Left}) {
    f.input->InjectKey(key, true);
    f.input->InjectKey(key, false);
  }
  f.input->InjectKey(engine::input::Key::Right, true);
  f.engine.Step(1.0f / 60);
  const auto events = f.input->KeyEvents();
  // Three taps give two events each and the held key adds its press: 3 * 2 + 1 = 7.
  ASSERT_EQ(events.size(), 7u);
  const engine::input::Key order[] = {engine::input::Key::Left, engine::input::Key::Left, engine::input::Key::Up, engine::input::Key::Up,
                              engine::input::Key::Left, engine::input::Key::Left, engine::input::Key::Right};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].key, order[i]) << i;
    EXPECT_EQ(events[i].down, i % 2 == 0 || i == 6) << i;
  }
  EXPECT_EQ(f.input->KeyPresses(engine::input::Key::Left), 2);
  // Up went down and up within the frame, so GetKeyDown still reports the press while GetKey gives
  // the state at the frame's end.
  EXPECT_TRUE(f.input->GetKeyDown(engine::input::Key::Up));
  EXPECT_FALSE(f.input->GetKey(engine::input::Key::Up));
  EXPECT_TRUE(f.input->GetKey(engine::input::Key::Right));
  f.input->InjectKey(engine::input::Key::Right, false);

  // Each press plays its whole swipe (press, move, release) in turn, none squeezed into another.
  std::vector<engine::Vector2> moves;
  int presses = 0;
  for (int frame = 0; frame < 20; ++frame) {
    // The touch is read before stepping because the step above has already begun the first swipe;
    // stepping first would miss that press. Four swipes of press, move and release need 12 frames,
    // which the 20 cover.
    if (const engine::input::Touch* touch = f.input->FindTouch(engine::input::kKeyGestureTouchId)) {
      if (touch->phase == TouchPhase::Began) {
        ++presses;
        EXPECT_EQ(touch->position, engine::Vector2(240, 400));
      }
      if (touch->phase == TouchPhase::Moved) moves.push_back(touch->position - touch->startPosition);
    }
    f.engine.Step(1.0f / 60);
  }
  EXPECT_EQ(presses, 4);
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_LT(moves[0].x, -100);
  // The Up key gives a positive offset, as touch positions count y upwards.
  EXPECT_GT(moves[1].y, 100);
  EXPECT_LT(moves[2].x, -100);
  EXPECT_GT(moves[3].x, 100);
}

}  // namespace
