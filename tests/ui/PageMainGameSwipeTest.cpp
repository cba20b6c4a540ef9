// The swipe and double-tap recogniser of the main page, driven by raw touches on the play surface
// of the running game.
#include <gtest/gtest.h>

#include "runner/hero/HeroController.h"
#include "ui/MainPageFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::SwipeKind;

struct SwipeCase {
  const char* what;
  int width, height;
  engine::Vector2 move;  // screen pixels
  int right, left, up, down;
};

class SwipeTable : public MainPageFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTable, FiresOnlyPastTheScaledThreshold) {
  const SwipeCase& c = GetParam();
  Boot(c.width, c.height);
  Modules::gameGuide = "NO";
  StartRun();
  const int before = AllSwipes();
  Drag({Width() * 0.5f, Height() * 0.35f}, c.move);
  EXPECT_EQ(Swipes(SwipeKind::right), c.right) << c.what;
  EXPECT_EQ(Swipes(SwipeKind::left), c.left) << c.what;
  EXPECT_EQ(Swipes(SwipeKind::up), c.up) << c.what;
  EXPECT_EQ(Swipes(SwipeKind::down), c.down) << c.what;
  EXPECT_EQ(AllSwipes() - before, c.right + c.left + c.up + c.down) << c.what;
}

// Sensitivity 60 (the default) takes 2 off the scene's 50 reference pixels: 48 both ways.
INSTANTIATE_TEST_SUITE_P(
    MainPage, SwipeTable,
    ::testing::Values(SwipeCase{"exactly the threshold", 480, 800, {48, 0}, 0, 0, 0, 0},
                      SwipeCase{"one past it, right", 480, 800, {49, 0}, 1, 0, 0, 0},
                      SwipeCase{"one past it, left", 480, 800, {-49, 0}, 0, 1, 0, 0},
                      SwipeCase{"vertical at the threshold", 480, 800, {0, 48}, 0, 0, 0, 0},
                      SwipeCase{"up", 480, 800, {0, 49}, 0, 0, 1, 0},
                      SwipeCase{"down", 480, 800, {3, -60}, 0, 0, 0, 1},
                      SwipeCase{"a tie is vertical", 480, 800, {60, 60}, 0, 0, 1, 0},
                      SwipeCase{"a tie downwards", 480, 800, {-60, -60}, 0, 0, 0, 1},
                      SwipeCase{"1080 wide: 108 does not fire", 1080, 1920, {108, 0}, 0, 0, 0, 0},
                      SwipeCase{"1080 wide: 109 does", 1080, 1920, {109, 0}, 1, 0, 0, 0},
                      SwipeCase{"1920 high: 115 does not fire", 1080, 1920, {0, 115}, 0, 0, 0, 0},
                      SwipeCase{"1920 high: 116 does", 1080, 1920, {0, -116}, 0, 0, 0, 1}));

class MainPageSwipe : public MainPageFixture {
 protected:
  void SetUp() override {
    Boot();
    Modules::gameGuide = "NO";
    StartRun();
  }
  game::HeroController* Hero() const { return Modules::mainCharacter->GetComponent<game::HeroController>(); }
  const engine::Vector2 start{240, 280};
};

TEST_F(MainPageSwipe, OnePressGivesOneMoveAndTheHeroTakesIt) {
  input->InjectTouch(engine::input::TouchPhase::Began, start.x, start.y);
  harness->StepFrames(1);
  for (float x : {60.0f, 120.0f, 200.0f}) {  // on and on to the right, then upwards
    input->InjectTouch(engine::input::TouchPhase::Moved, start.x + x, start.y);
    harness->StepFrames(1);
  }
  input->InjectTouch(engine::input::TouchPhase::Moved, start.x + 200, start.y + 300);
  harness->StepFrames(1);
  input->InjectTouch(engine::input::TouchPhase::Ended, start.x + 200, start.y + 300);
  harness->StepFrames(1);
  EXPECT_EQ(AllSwipes(), 1);
  EXPECT_EQ(Swipes(SwipeKind::right), 1);
  EXPECT_EQ(Hero()->numberLaneNew, 1);
}

TEST_F(MainPageSwipe, ASwipeWhileAnEarlierPressIsHeldDoesNotQueue) {
  // Swipes in quick succession: the second reaches a hero still changing lanes.
  Drag(start, {80, 0});
  Drag(start, {-80, 0});
  EXPECT_EQ(Hero()->QueuedMove(), 1) << "a fresh press after a release may wait in the queue";

  harness->StepSeconds(1);
  ASSERT_EQ(Hero()->QueuedMove(), 0);
  // A finger keeps its swipe pressed while a second one swipes: that move is not queued.
  input->InjectTouch(engine::input::TouchPhase::Began, start.x, start.y, 1);
  harness->StepFrames(1);
  input->InjectTouch(engine::input::TouchPhase::Moved, start.x + 80, start.y, 1);
  harness->StepFrames(1);
  input->InjectTouch(engine::input::TouchPhase::Began, start.x, start.y + 100, 2);
  harness->StepFrames(1);
  input->InjectTouch(engine::input::TouchPhase::Moved, start.x - 80, start.y + 100, 2);
  harness->StepFrames(1);
  EXPECT_EQ(Swipes(SwipeKind::left), 2);
  EXPECT_EQ(Hero()->QueuedMove(), 0);
  input->ReleaseAll();
  harness->StepFrames(2);
}

TEST_F(MainPageSwipe, TwoTapsCloseInTimeAndPlaceAreADoubleTap) {
  const auto tapAt = [&](engine::Vector2 at, float waitAfter) {
    input->Tap(at.x, at.y);
    harness->StepFrames(2);
    harness->StepSeconds(waitAfter);
  };
  // 0.3 s apart: two single taps.
  tapAt(start, 0.27f);
  tapAt(start, 1);
  EXPECT_EQ(Swipes(SwipeKind::doubleTap), 0);
  // 0.2 s apart and 5 reference pixels away: the hoverboard.
  tapAt(start, 0.17f);
  tapAt(start + engine::Vector2(5, 0), 1);
  EXPECT_EQ(Swipes(SwipeKind::doubleTap), 1);
  // 11 reference pixels away: too far.
  tapAt(start, 0.1f);
  tapAt(start + engine::Vector2(11, 0), 1);
  EXPECT_EQ(Swipes(SwipeKind::doubleTap), 1);
  // A first tap somewhere else just after an earlier one still opens its own full window.
  tapAt(start, 0.15f);
  tapAt(start + engine::Vector2(100, 0), 0.15f);  // the first tap's window would end meanwhile
  tapAt(start + engine::Vector2(100, 0), 1);
  EXPECT_EQ(Swipes(SwipeKind::doubleTap), 2);
  EXPECT_EQ(AllSwipes(), 2) << "taps are not swipes";
}

TEST_F(MainPageSwipe, APauseForgetsThePress) {
  input->InjectTouch(engine::input::TouchPhase::Began, start.x, start.y);
  harness->StepFrames(1);
  harness->Engine().Time().timeScale = 0;
  input->InjectTouch(engine::input::TouchPhase::Moved, start.x + 30, start.y);
  harness->StepFrames(2);
  harness->Engine().Time().timeScale = 1;
  input->InjectTouch(engine::input::TouchPhase::Moved, start.x + 200, start.y);
  harness->StepFrames(2);
  input->InjectTouch(engine::input::TouchPhase::Ended, start.x + 200, start.y);
  harness->StepFrames(1);
  EXPECT_EQ(AllSwipes(), 0);
}

TEST_F(MainPageSwipe, DesktopKeysMakeTheSameGestures) {
  // Key gestures all start at the screen centre, so they are spaced past the double-tap window.
  input->PressKey(engine::input::Key::Right);
  harness->StepSeconds(0.4f);
  input->PressKey(engine::input::Key::W);
  harness->StepSeconds(0.4f);
  input->PressKey(engine::input::Key::Space);
  harness->StepFrames(8);
  EXPECT_EQ(Swipes(SwipeKind::right), 1);
  EXPECT_EQ(Swipes(SwipeKind::up), 1);
  EXPECT_EQ(Swipes(SwipeKind::doubleTap), 1);
}

TEST_F(MainPageSwipe, QuickKeyTapsEachMakeTheirSwipe) {
  // Each press and its release arrive within one frame, as from a fast typist or key repeat.
  const engine::input::Key keys[] = {engine::input::Key::Left, engine::input::Key::Right, engine::input::Key::A,    engine::input::Key::D,
                             engine::input::Key::Up,   engine::input::Key::Left,  engine::input::Key::Down, engine::input::Key::Right};
  for (engine::input::Key key : keys) {
    input->InjectKey(key, true);
    input->InjectKey(key, false);
    harness->StepFrames(1);
  }
  harness->StepFrames(30);
  EXPECT_EQ(Swipes(SwipeKind::left), 3);
  EXPECT_EQ(Swipes(SwipeKind::right), 3);
  EXPECT_EQ(Swipes(SwipeKind::up), 1);
  EXPECT_EQ(Swipes(SwipeKind::down), 1);
  EXPECT_EQ(Swipes(SwipeKind::doubleTap), 0) << "swipes from the same spot are no double tap";
}

TEST_F(MainPageSwipe, HigherSensitivityShortensTheSwipe) {
  Modules::valueSensitivity = 100;  // 40 reference pixels
  page->UpdateValueSensitivity();
  Drag(start, {41, 0});
  EXPECT_EQ(Swipes(SwipeKind::right), 1);
  Modules::valueSensitivity = 0;  // 60
  page->UpdateValueSensitivity();
  harness->StepSeconds(0.5f);
  Drag(start, {-60, 0});
  EXPECT_EQ(Swipes(SwipeKind::left), 0);
}

}  // namespace
}  // namespace plimbury_test
