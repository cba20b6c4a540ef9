// State-machine animators: a box opening and closing on triggers, unscaled time, enabling.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Vector3;

// What a box carries: its closing clip ends by hiding it.
class BoxHider : public engine::Component {
 public:
  ENGINE_COMPONENT(BoxHider)
  int hides = 0;
  // Runs from inside the animator's own update, as the event of the Close clip, so the animator
  // has to cope with its object going inactive in the middle of a frame. The count is what shows a
  // second, unwanted call.
  void DeactiveBox() {
    ++hides;
    Owner().SetActive(false);
  }
  // The clip event names its method by string, so the name bound here must match the one given to
  // AddEvent in BoxController.
  static void BindMethods(engine::MethodTable& t) { t.Bind<&BoxHider::DeactiveBox>("DeactiveBox"); }
};

// Hidden -> (TriOpen) Open -> Shown -> (TriClose) Close -> Hidden; open grows, close shrinks, 0.5 s each.
std::shared_ptr<AnimatorController> BoxController() {
  // An empty path animates the animator's own object. The scale runs linearly from 0 to 1, so half
  // way through the 0.5 s it is 0.5.
  auto open = std::make_shared<AnimationClip>("Open");
  open->AddScale("", {{0, Vector3(0)}, {0.5f, Vector3(1)}});
  auto close = std::make_shared<AnimationClip>("Close");
  // The event sits on the last key, so the box is hidden only once it has shrunk to nothing.
  close->AddScale("", {{0, Vector3(1)}, {0.5f, Vector3(0)}}).AddEvent(0.5f, "DeactiveBox");
  auto controller = std::make_shared<AnimatorController>();
  // The states without a clip have nothing to finish, so they hold until a trigger comes, while
  // Open and Close move on by themselves when their clip ends. Hidden is the state a fresh
  // animator stands in.
  controller->AddState("Hidden", nullptr)
      .AddState("Open", open)
      .AddState("Shown", nullptr)
      .AddState("Close", close)
      .AddTriggerTransition("Hidden", "Open", "TriOpen")
      .AddExitTransition("Open", "Shown")
      .AddTriggerTransition("Shown", "Close", "TriClose")
      .AddExitTransition("Close", "Hidden");
  return controller;
}

// Gives each test a fresh engine and a box whose animator already has its controller. BoxHider
// sits on the same object as the animator, which is where the Close event looks for its method.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    engine->AddSystem(std::make_unique<engine::AnimationSystem>());
    box = engine->CreateObject("PauseBox");
    hider = box->AddComponent<BoxHider>();
    animator = box->AddComponent<Animator>();
    animator->SetController(BoxController());
  }
  plimbury_test::BareEngine engine;
  engine::GameObject* box;
  BoxHider* hider;
  Animator* animator;
};

TEST_F(AnimatorTest, BoxOpensOnTriggerSettlesAndClosesIntoHidingItself) {
  EXPECT_TRUE(animator->IsInState("Hidden"));
  animator->SetTrigger("TriOpen");
  // One step does three things: it takes the trigger, enters Open and plays 0.25 s of its clip.
  // That is why the trigger is already cleared and the scale already 0.5 after a single frame.
  engine.Step(0.25f);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_FALSE(animator->IsTriggerSet("TriOpen"));
  EXPECT_NEAR(box->GetTransform().LocalScale().x, 0.5f, 1e-4);
  engine.Step(0.25f);
  EXPECT_TRUE(animator->IsInState("Shown"));  // the clip finished into the next state this frame

  animator->SetTrigger("TriClose");
  // Two steps of 0.25 s make up the whole closing clip, with no extra frame spent on entering the
  // state.
  engine.Step(0.25f, 2);
  EXPECT_EQ(hider->hides, 1);
  EXPECT_FALSE(box->ActiveSelf());
  // The last pose has to be written even though the end event switches the object off in that same
  // frame; otherwise the box would keep the scale of an earlier frame.
  EXPECT_FLOAT_EQ(box->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(AnimatorTest, UnscaledBoxFinishesTriCloseWhileTheTimeScaleIsZero) {
  animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  // Play enters the state directly, so the test needs no opening first.
  animator->Play("Shown");
  engine->Time().timeScale = 0;
  animator->SetTrigger("TriClose");
  // Six steps give 0.6 s of real time, past the 0.5 s clip, while scaled time does not move at
  // all.
  engine.Step(0.1f, 6);
  EXPECT_EQ(hider->hides, 1);
  EXPECT_FALSE(box->ActiveSelf());

  // The same box on scaled time stands still while paused.
  box->SetActive(true);
  animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
  animator->Play("Shown");
  animator->SetTrigger("TriClose");
  // Two seconds of frames pass, yet the clip gains no time. The trigger is still taken, so the box
  // gets as far as Close, but the hiding event is never reached and hides keeps the 1 from before.
  engine.Step(0.1f, 20);
  EXPECT_TRUE(animator->IsInState("Close"));
  EXPECT_EQ(hider->hides, 1);
}

// The count-down of the resume box: a looping number animation that counts once per cycle, on
// real time while the game is paused.
class CountDown : public engine::Component {
 public:
  ENGINE_COMPONENT(CountDown)
  int value = 3;
  void UpdateValueCount() { --value; }
  static void BindMethods(engine::MethodTable& t) { t.Bind<&CountDown::UpdateValueCount>("UpdateValueCount"); }
};

TEST_F(AnimatorTest, LoopingStateRaisesItsCycleEventOncePerCycleOnRealTime) {
  auto pulse = std::make_shared<AnimationClip>("Pulse", engine::WrapMode::Loop);
  // The event time equals the clip length, the very point where the loop wraps, so it must be
  // raised at the wrap and neither lost nor raised twice.
  pulse->AddScale("", {{0, Vector3(1.5f)}, {1, Vector3(1)}}).AddEvent(1, "UpdateValueCount");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Count", pulse, /*loop=*/true);
  engine::GameObject* number = engine->CreateObject("Number");
  auto* count = number->AddComponent<CountDown>();
  auto* numberAnimator = number->AddComponent<Animator>();
  numberAnimator->SetController(controller);
  numberAnimator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  engine->Time().timeScale = 0;
  // Eleven steps reach 2.75 s, so two cycles have ended and the value is 3 - 2 = 1. The twelfth
  // step reaches 3.0 s, ends the third cycle and brings it to 0.
  engine.Step(0.25f, 11);
  EXPECT_EQ(count->value, 1);
  engine.Step(0.25f);
  EXPECT_EQ(count->value, 0);
  EXPECT_TRUE(numberAnimator->IsInState("Count"));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndRestartsInItsDefaultStateWhenEnabled) {
  animator->SetTrigger("TriOpen");
  engine.Step(0.25f);
  animator->SetEnabled(false);
  // A whole second goes by, enough to finish the 0.5 s clip, so an unchanged state and scale show
  // that the animator got no time.
  engine.Step(0.25f, 4);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_NEAR(box->GetTransform().LocalScale().x, 0.5f, 1e-4);

  animator->SetTrigger("TriOpen");  // set while disabled: kept for when it runs again
  animator->SetEnabled(true);
  // The return to the default state happens in the enabling itself, before a frame is stepped. The
  // waiting trigger survives that reset, and the next step uses it to open the box again.
  EXPECT_TRUE(animator->IsInState("Hidden"));
  engine.Step(0.25f);
  EXPECT_TRUE(animator->IsInState("Open"));
}

// Names the controller does not know must neither fail nor move the animator out of its state.
TEST_F(AnimatorTest, UnknownTriggersAndStatesAreIgnored) {
  animator->SetTrigger("TriNope");
  animator->Play("Nowhere");
  engine.Step(0.25f);
  EXPECT_TRUE(animator->IsInState("Hidden"));
}

}  // namespace

namespace {

// Sums of 0.02 s land a hair short of a 1 s clip's end; the exit must wait for the end's events.
class EndMarker : public engine::Component {
 public:
  ENGINE_COMPONENT(EndMarker)
  int ends = 0;
  void ClipEnded() { ++ends; }
  static void BindMethods(engine::MethodTable& t) { t.Bind<&EndMarker::ClipEnded>("ClipEnded"); }
};

TEST(AnimatorExitTime, AStateLeavesOnlyAfterTheEventsAtItsEnd) {
  plimbury_test::BareEngine engine;
  engine->AddSystem(std::make_unique<engine::AnimationSystem>());
  engine::GameObject* banner = engine->CreateObject("Banner");
  auto* marker = banner->AddComponent<EndMarker>();
  auto show = std::make_shared<AnimationClip>("Show");
  show->AddScale("", {{0, Vector3(1)}, {1.0f, Vector3(2)}}).AddEvent(1.0f, "ClipEnded");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Show", show).AddState("Done", nullptr).AddExitTransition("Show", "Done");
  auto* animator = banner->AddComponent<Animator>();
  animator->SetController(controller);
  while (!animator->IsInState("Done") && engine->Time().frameCount < 200) engine.Step(0.02f);
  // The loop before this gives up at 200 frames, about 4 s for a 1 s clip, so a state that never
  // leaves fails here and does not hang the test.
  EXPECT_TRUE(animator->IsInState("Done"));
  // A count of 0 would mean the state left before its end event, and 2 that the event was raised
  // again on leaving.
  EXPECT_EQ(marker->ends, 1);
}

}  // namespace
