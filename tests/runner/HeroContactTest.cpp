// How contacts count, and the push-back into the old lane after a side contact.
#include "HeroFixture.h"
#include "runner/hero/ContactClassifier.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::TypeBarrier;
using game::TypeCollider;

// ClassifyContact is tested as a plain function of its facts, without an engine or a hero. Most
// rows change one or two facts from a common base, so the table shows which fact tips the result.
TEST(ContactClassifierTest, ClassesFromThePointAndTheObstacle) {
  struct Case {
    const char* what;
    game::ContactFacts facts;
    TypeCollider expected;
  };
  // The base object lies at x 5, farther than 1.5 from the old lane at x 0, so a touch on the side
  // counts as a side. The world height is the local one plus 0.9, which puts a local y of -0.9 at
  // ground level.
  auto facts = [](engine::Vector3 point, bool barrier = false, TypeBarrier type = TypeBarrier::normal) {
    game::ContactFacts f;
    f.hasPoint = true;
    f.localPoint = point;
    f.pointWorldY = point.y + 0.9f;
    f.isBarrier = barrier;
    f.typeBarrier = type;
    f.objectPosition = {5, 0, 0};
    f.objectScaleY = 1;
    return f;
  };
  // The same point, 0.2 below the middle, is used for a running and a rolling hero. Running it
  // counts as front, rolling as bottom, so the pose decides how low a contact must be.
  game::ContactFacts rolling = facts({0, -0.2f, 0});
  rolling.rolling = true;
  game::ContactFacts lowOnTallBarrier = facts({0, -0.9f, 0}, true);
  lowOnTallBarrier.objectScaleY = 6;  // its top is far above the touching point
  game::ContactFacts sideInOldLane = facts({0.4f, 0, 0});
  sideInOldLane.objectPosition.x = 1;  // within 1.5 of the lane the hero came from (x 0)
  game::ContactFacts behind = facts({0, 0, 0});
  behind.objectPosition.z = -1;
  game::ContactFacts neverFallInLane = facts({0, 0, 0}, true, TypeBarrier::neverFall);
  neverFallInLane.objectPosition.x = 0.5f;
  // The touching point alone would mean head-on. The wall flag overrides it and makes the contact
  // a left one.
  game::ContactFacts wallLeft = facts({0, 0, 0.4f}, true);
  wallLeft.isWallLeft = true;
  game::ContactFacts wallRightOnAlwaysFall = facts({0.4f, 0, 0}, true, TypeBarrier::alwaysFall);
  wallRightOnAlwaysFall.isWallRight = true;
  // With hasPoint unset there is nothing to measure from, and the contact falls back to front.
  game::ContactFacts noPoint;

  const Case cases[] = {
      {"from below", facts({0, -0.9f, 0}), TypeCollider::bottom},
      {"a little low while running is still ahead", facts({0, -0.2f, 0}), TypeCollider::front},
      {"a little low while rolling is below", rolling, TypeCollider::bottom},
      {"low on a tall barrier is a crash", lowOnTallBarrier, TypeCollider::front},
      {"left side", facts({-0.4f, 0, 0}), TypeCollider::left},
      {"right side", facts({0.4f, 0, 0}), TypeCollider::right},
      {"a side in the old lane is head-on", sideInOldLane, TypeCollider::front},
      {"ahead", facts({0, 0, 0.4f}), TypeCollider::front},
      {"something behind is ground", behind, TypeCollider::bottom},
      {"a never-fall barrier in the lane is ground", neverFallInLane, TypeCollider::bottom},
      {"a slowing barrier", facts({0, -0.9f, 0}, true, TypeBarrier::slowSpeed), TypeCollider::slower},
      {"an always-fall barrier from below", facts({0, -0.9f, 0}, true, TypeBarrier::alwaysFall), TypeCollider::front},
      {"a left wall turns head-on into left", wallLeft, TypeCollider::left},
      {"an always-fall right wall", wallRightOnAlwaysFall, TypeCollider::right},
      {"no point at all", noPoint, TypeCollider::front},
  };
  for (const Case& c : cases) EXPECT_EQ(game::ClassifyContact(c.facts), c.expected) << c.what;
}

TEST_F(HeroTest, SideContactStumblesAndPushesBackIntoTheOldLane) {
  Barrier("Block", {5, 1.5f, 0}, {2, 3, 6});
  hero->MoveRight(true);
  bool pushed = false;
  float rightmost = 0;
  // doneBackHero is true before the push as well as after it. The pushed flag remembers that it
  // was false in between; without it the loop could not tell a finished push from one that had not
  // begun.
  for (int frame = 0; frame < 100 && !(pushed && hero->doneBackHero); ++frame) {
    Step();
    pushed = pushed || !hero->doneBackHero;
    rightmost = std::max(rightmost, Position().x);
  }
  ASSERT_TRUE(pushed);
  // The block is 2 wide around x 5, so its near face is at x 4. A hero reaching the lane itself
  // would be at 5.
  EXPECT_LT(rightmost, 4.5f);  // stopped at the block's face (x 4), short of the lane
  EXPECT_FLOAT_EQ(Position().x, 0);
  EXPECT_EQ(hero->numberLaneOld, 0);
  EXPECT_EQ(hero->typeCollider, TypeCollider::right);
  EXPECT_EQ(outcomes->Count("ColliderObjectSlowSpeed"), 1);
  EXPECT_GE(outcomes->Count("RemoveSpeedSlow"), 1);  // the push-back's end lifts a slowdown
  // Back in the lane, the hero looks over a shoulder.
  EXPECT_TRUE(hero->mesAniRunNow == game::TypeAniRun::seeSideLeft ||
              hero->mesAniRunNow == game::TypeAniRun::seeSideRight);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_TRUE(hero->doneBackHero);
}

// A hero being pushed back has no lane left to return to, so a further contact ends the run, or
// costs the board if he has one. Both a solid face and a trigger volume must lead to the same
// outcome.
TEST_F(HeroTest, ContactWhilePushedBackCrashesOrSpendsTheBoard) {
  struct Case {
    const char* what;
    bool board;
    bool trigger;  // a volume the hero is pushed into, rather than a face it touches
    const char* expected;
  };
  const Case cases[] = {{"a second side contact", false, false, "ColliderWithBarrier2"},
                        {"a second side contact on a board", true, false, "RebornSkis"},
                        {"pushed inside an obstacle", false, true, "ColliderWithBarrier2"},
                        {"pushed inside an obstacle on a board", true, true, "RebornSkis"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Modules::useSkis = c.board;
    // The block spans x -4 to -2, between the hero at 0 and the target at -5, so the push cannot
    // get past it.
    engine::GameObject* block = Barrier("Block", {-3, 1.5f, 0}, {2, 3, 6});
    block->GetComponent<engine::BoxCollider>()->SetTrigger(c.trigger);
    // This gathers the colliders to test during the push, so it has to run once the block exists
    // and before BackHero. A count of exactly one shows that no block from an earlier round is
    // left.
    hero->GetCollWhenBack();
    ASSERT_EQ(hero->listCollCheck.size(), 1u);
    // Pushed back towards a lane at x -5, through the block.
    hero->oldPointBefore = engine::Vector3(-5, 0, 0);
    // Calls recorded before the push are dropped, so the first one found afterwards is the outcome
    // of this contact.
    outcomes->calls.clear();
    hero->BackHero(1);
    for (int frame = 0; frame < 60 && outcomes->calls.empty(); ++frame) Step();
    ASSERT_FALSE(outcomes->calls.empty());
    EXPECT_EQ(outcomes->calls.front(), c.expected);
    // The block has to be gone at once, as the next round builds another in the same place and
    // expects to find just one. The restart and the settling then bring the hero back to his lane.
    Engine().DestroyImmediate(block);
    hero->ReStart();
    Settle();
  }
  // Modules is shared state and the last row left the board switched on.
  Modules::useSkis = false;
}

TEST_F(HeroTest, HeadOnContactGoesToTheRunOutcomes) {
  engine::GameObject* barrier = Barrier("Barrier", {0, 1.5f, 6}, {2, 3, 1});
  for (int frame = 0; frame < 60 && outcomes->Count("ColliderFrontBarrier") == 0; ++frame) {
    // The barrier is moved towards the hero by 0.3 a frame in world space. Its near face starts at
    // z 5.5 and would cross z 0 within 19 frames, well inside the limit of 60.
    barrier->GetTransform().Translate({0, 0, -0.3f}, engine::Space::World);
    Step();
  }
  EXPECT_EQ(outcomes->Count("ColliderFrontBarrier"), 1);
  EXPECT_EQ(hero->typeCollider, TypeCollider::front);
}

}  // namespace
}  // namespace plimbury_test
