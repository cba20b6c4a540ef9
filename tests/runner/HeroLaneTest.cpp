// Lane changes and the one-slot command queue.
#include <cmath>

#include "HeroFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Checks the state the fixture's setup leaves behind, which the other lane tests take as their
// start.
TEST_F(HeroTest, StartsRunningOnTheCentreLane) {
  EXPECT_FLOAT_EQ(Position().x, 0);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  EXPECT_EQ(hero->statusHero, game::StatusHero::run);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::runNormal);
  // The running clip plays at min(3 × 1 + 0, 1.75).
  ASSERT_TRUE(hero->aniHero->IsPlaying("RunNormal"));
  EXPECT_FLOAT_EQ(hero->aniHero->Current()->Speed(), 1.75f);
}

TEST_F(HeroTest, SecondSwipeDuringAChangeIsQueuedAndRunFromTheRightLane) {
  // Starting on the right leaves room for two moves to the left, from 5 to 0 and from 0 to -5.
  hero->SetLaneFollowItem(5);
  hero->MoveLeft(true);
  // Two frames in, the first change is still running, so the second swipe has to wait in the slot.
  Step(2);
  hero->MoveLeft(true);  // the first change still runs
  EXPECT_EQ(hero->QueuedMove(), 1);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Position().x, -5);
  EXPECT_EQ(hero->numberLaneOld, -1);
  EXPECT_EQ(hero->QueuedMove(), 0);
}

// The first swipe already leads to the outer lane, so the stored one would go beyond it. It is not
// carried out, yet its 1 stays in the slot until another move starts.
TEST_F(HeroTest, QueuedSwipeTowardsTheEdgeIsDroppedButKept) {
  hero->MoveLeft(true);
  Step(2);
  hero->MoveLeft(true);
  // Follows the lowest x over all frames, because a hero that hit the wall and came back would
  // also end at -5.
  float leftmost = 0;
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    leftmost = std::min(leftmost, Position().x);
  }
  EXPECT_FLOAT_EQ(Position().x, -5);
  EXPECT_GE(leftmost, -5.001f);  // no run at the side wall
  EXPECT_TRUE(hero->doneBackHero);
  EXPECT_EQ(hero->QueuedMove(), 1);
  // The next started move clears the slot.
  hero->MoveRight(false);
  EXPECT_EQ(hero->QueuedMove(), 0);
}

// With false as the argument, a command that cannot run now is forgotten instead of stored.
TEST_F(HeroTest, RefusedCommandIsDroppedWithoutTheQueueFlag) {
  hero->MoveRight(true);
  hero->MoveRight(false);
  EXPECT_EQ(hero->QueuedMove(), 0);
  hero->MoveUp(false);  // jumps may run during a lane change
  EXPECT_FALSE(hero->doneJumpHero);
}

// Each row puts the hero on the left lane and turns on one condition. The swipe asks for queueing,
// yet the slot stays empty: it is refused, not postponed. The tutorial row has no flag pointer
// because gameGuide switches it on.
TEST_F(HeroTest, OutwardSwipeFromAnEdgeLaneIsRefusedInTheTutorialAndInFlight) {
  struct Case {
    const char* what;
    bool* flag;
    bool guide;
  };
  const Case cases[] = {{"tutorial", nullptr, true},
                        {"jetpack", &Modules::useRocket, false},
                        {"trampoline", &Modules::useJumper, false},
                        {"hoverbike", &Modules::useCable, false},
                        {"bonus road", &Modules::useBonus, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->SetLaneFollowItem(-5);
    Modules::gameGuide = c.guide ? "YES" : "NO";
    if (c.flag) *c.flag = true;
    hero->MoveLeft(true);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->numberLaneNew, -1);
    EXPECT_EQ(hero->QueuedMove(), 0);
    // Cleared again so that the next row tests its own condition alone.
    if (c.flag) *c.flag = false;
  }
  Modules::gameGuide = "NO";
}

TEST_F(HeroTest, CommandsWorkOnlyInPlay) {
  Modules::statusGame = game::StatusGame::menu;
  hero->MoveLeft(true);
  hero->MoveUp(true);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_TRUE(hero->doneJumpHero);
  EXPECT_EQ(hero->QueuedMove(), 0);
}

TEST_F(HeroTest, OutwardSwipeHitsTheSideWallAndIsPushedBack) {
  // The wall covers x -9 to -8. Lanes are 5 apart, so lane -2 would lie at -10, and the hero meets
  // the wall on the way there.
  Barrier("WallLeft", {-8.5f, 2, 0}, {1, 6, 400});
  hero->SetLaneFollowItem(-5);
  hero->MoveLeft(true);
  EXPECT_EQ(hero->numberLaneNew, -2);  // the lane index is not clamped
  float leftmost = 0;
  bool pushedBack = false;
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    leftmost = std::min(leftmost, Position().x);
    // doneBackHero is true again once the hero is back, so the push has to be noted while it
    // happens.
    pushedBack = pushedBack || !hero->doneBackHero;
  }
  EXPECT_TRUE(pushedBack);
  EXPECT_LT(leftmost, -7);
  EXPECT_GT(leftmost, -8.6f);  // stopped at the wall's face (x -8)
  EXPECT_FLOAT_EQ(Position().x, -5);
  EXPECT_EQ(hero->typeCollider, game::TypeCollider::left);
  // One hit reports one stumble, although the test runs for 100 frames.
  EXPECT_EQ(outcomes->Count("ColliderObjectSlowSpeed"), 1);
  EXPECT_TRUE(hero->doneBackHero);
}

TEST_F(HeroTest, TutorialAdvancesOnlyFromItsOwnStep) {
  engine::GameObject* panel = Engine().CreateObject("PanelGameGuide");
  engine::GameObject* arrow = Engine().CreateObject("ArrowGuide", panel);
  Engine().CreateObject("TextGuide", panel);
  std::vector<std::string> texts;
  // Collects the text keys in order, so the final comparison also shows that the swipe out of
  // order brought up no text.
  hero->hooks.showGuideText = [&](engine::GameObject&, std::string_view key) { texts.emplace_back(key); };
  Modules::panelGameGuide = panel;
  Modules::gameGuide = "YES";
  Modules::stepGuide = 0;

  hero->MoveRight(false);  // out of order: moves, does not advance
  StepSeconds(0.5f);
  EXPECT_EQ(Modules::stepGuide, 0);
  EXPECT_FLOAT_EQ(Position().x, 5);
  hero->MoveLeft(false);
  StepSeconds(0.5f);
  EXPECT_EQ(Modules::stepGuide, 1);
  // The arrow's angle belongs to the move wanted next: 180 for right, 270 for up and 90 for down.
  EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 180, 0.01f);
  hero->MoveRight(false);
  StepSeconds(0.5f);
  EXPECT_EQ(Modules::stepGuide, 2);
  EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 270, 0.01f);
  hero->MoveUp(false);
  Settle();
  EXPECT_EQ(Modules::stepGuide, 3);
  EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 90, 0.01f);
  hero->MoveDown(false);
  EXPECT_EQ(Modules::stepGuide, 4);
  EXPECT_FALSE(arrow->ActiveSelf());
  EXPECT_EQ(texts, (std::vector<std::string>{"playSwipeRight", "playSwipeUp", "playSwipeDown", "playUseHoverboard"}));
}

// A rounded value of 1 still belongs to the centre, so 1.4 gives lane 0. From 2 on it is the outer
// lane, and 7 gives lane 1 as well.
TEST_F(HeroTest, LaneOfAnItemRoundsItsPosition) {
  // Halves go to the even neighbour: -1.5 is -2, an outer lane; 2.5 is 2.
  const std::pair<float, int> cases[] = {{-5, -1}, {-1.4f, 0}, {-1.5f, -1}, {1.4f, 0}, {1.5f, 1}, {2.5f, 1}, {7, 1}};
  for (auto [x, lane] : cases) {
    SCOPED_TRACE(x);
    hero->SetLaneFollowItem(x);
    EXPECT_EQ(hero->numberLaneOld, lane);
    EXPECT_FLOAT_EQ(Position().x, lane * 5.0f);
    EXPECT_FLOAT_EQ(hero->GetOldPoint().x, lane * 5.0f);
  }
}

// The limit itself is still on the track: at 10 the run goes on, at 10.01 it is over after one
// frame.
TEST_F(HeroTest, LeavingTheTrackEndsTheRunAtOnce) {
  heroObject->GetTransform().SetPosition({10.0f, Position().y, 0});
  Step();
  EXPECT_EQ(Modules::statusGame, game::StatusGame::play);
  heroObject->GetTransform().SetPosition({10.01f, Position().y, 0});
  Step();
  EXPECT_EQ(Modules::statusGame, game::StatusGame::over);
  EXPECT_TRUE(Modules::showScorePlay);  // the end of run ran, with no crash
  // The recorder writes a crash as the method's name plus the number of its kind, so this looks
  // for kind 2.
  EXPECT_EQ(outcomes->Count("ColliderWithBarrier2"), 0);
}

}  // namespace
}  // namespace plimbury_test
