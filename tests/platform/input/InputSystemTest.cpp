#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace {

using input::TouchPhase;

struct InputFixture {
  InputFixture() { input = engine->AddSystem(std::make_unique<input::InputSystem>(480, 800)); }
  // Phase of the touch this frame, or -1 when there is none.
  int PhaseAfterStep(int id = input::kMouseTouchId) {
    engine.Step(1.0f / 60);
    const input::Touch* touch = input->FindTouch(id);
    return touch ? static_cast<int>(touch->phase) : -1;
  }
  plimbury_test::BareEngine engine;
  input::InputSystem* input;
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
  const int expected[] = {0, 1, 1, 3, -1};  // Began, Moved, Moved, Ended, gone
  for (int phase : expected) EXPECT_EQ(f.PhaseAfterStep(), phase);
  f.input->InjectTouch(TouchPhase::Began, 5, 5);
  f.PhaseAfterStep();
  EXPECT_EQ(f.PhaseAfterStep(), static_cast<int>(TouchPhase::Stationary));
}

TEST(Input, KeysAreDownForOneFrameAndDriveTheGestures) {
  InputFixture f;
  f.input->PressKey(input::Key::Left);
  f.engine.Step(1.0f / 60);
  EXPECT_TRUE(f.input->GetKeyDown(input::Key::Left));
  const input::Touch* touch = f.input->FindTouch(input::kKeyGestureTouchId);
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->position, engine::Vector2(240, 400));  // from the screen centre
  f.engine.Step(1.0f / 60);
  EXPECT_FALSE(f.input->GetKeyDown(input::Key::Left));
  EXPECT_TRUE(f.input->GetKeyUp(input::Key::Left));
  touch = f.input->FindTouch(input::kKeyGestureTouchId);
  ASSERT_NE(touch, nullptr);
  EXPECT_LT(touch->position.x, 240 - 100) << "a swipe to the left, far past any threshold";

  f.input->SetKeyGestures(false);
  f.input->PressKey(input::Key::Escape);
  f.engine.Step(1.0f / 60, 3);
  f.input->PressKey(input::Key::Escape);
  f.engine.Step(1.0f / 60);
  EXPECT_TRUE(f.input->BackKeyDown());
  EXPECT_EQ(f.input->FindTouch(input::kKeyGestureTouchId), nullptr);
}

}  // namespace
