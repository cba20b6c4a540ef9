// Jumps, their hold at the top, rolls and falls.
#include "HeroFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Heights are world y values, so the height of a jump is top minus takeOff.
struct JumpProfile {
  float takeOff = 0;
  float top = 0;
  float hang = 0;            // seconds at the top
  float fallVelocity = 0;    // the push given when the fall begins
};

class HeroJumpTest : public HeroTest {
 protected:
  // Starts a jump and follows it until mesStartJump clears, which is where the fall begins. The
  // hero is then still in the air, so the caller must call Settle before the next jump. The limit
  // of 200 frames, 4 s, keeps a jump that never ends from hanging the test.
  JumpProfile Jump() {
    JumpProfile profile;
    profile.takeOff = Position().y;
    hero->MoveUp(false);
    int frames = 0;
    while (hero->mesStartJump && frames++ < 200) {
      Step();
      profile.top = std::max(profile.top, Position().y);
      // The flag is tested again after the step, so the frame in which the jump ends does not
      // count as hang time.
      if (Position().y >= hero->maxHeightJump && hero->mesStartJump) profile.hang += kDt;
    }
    // Read in the frame that ends the jump, before later frames of falling can change it. If no
    // fall began the value is 0, which fails the caller's check.
    profile.fallVelocity = hero->checkFalling ? heroObject->GetComponent<engine::RigidBody>()->Velocity().y : 0;
    return profile;
  }
};

TEST_F(HeroJumpTest, JumpHeightAndHangTime) {
  struct Case {
    const char* what;
    bool power;
    bool roof;
    float height;
    float hang;
  };
  // Normal 5 high and 0.2 s at the top; super sneakers 7 and 0.3 + 0.2 s; under a roof lower than
  // take-off + 7 + 3.6 the super-sneaker jump keeps the normal height but still holds 0.5 s.
  const Case cases[] = {{"normal", false, false, 5, 0.2f},
                        {"super sneakers", true, false, 7, 0.5f},
                        {"super sneakers under a roof", true, true, 5, 0.5f}};
  // The cases share one hero, so each must end with the hero landed and usePower off before the
  // next one jumps.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The roof's underside is at 9.5 - 0.5 = 9, below the limit of 0 + 7 + 3.6 = 10.6, so this
    // jump must stay at 5.
    engine::GameObject* roof = c.roof ? Box("Roof", {0, 9.5f, 0}, {4, 1, 20}, "RVX-Terrain") : nullptr;
    Modules::usePower = c.power;
    JumpProfile profile = Jump();
    EXPECT_NEAR(profile.top - profile.takeOff, c.height, 0.01f);
    // The top is held for whole frames: each hold counter may run one frame over its time.
    const int holds = c.power ? 2 : 1;
    // One hold allows 0.02 * 1.5 = 0.03 s of error, two holds 0.02 * 2.5 = 0.05 s.
    EXPECT_NEAR(profile.hang, c.hang, kDt * (holds + 0.5f));
    EXPECT_NEAR(profile.fallVelocity, -7 * Modules::speedGame * hero->numSpeedAct, 1e-3f);
    EXPECT_EQ(hero->statusHero, game::StatusHero::jump);
    Settle();
    EXPECT_NEAR(Position().y, profile.takeOff, 0.05f);
    EXPECT_EQ(hero->statusHero, game::StatusHero::run);
    EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::runNormal);
    Modules::usePower = false;
    if (roof) Engine().DestroyImmediate(roof);
  }
}

TEST_F(HeroJumpTest, JumpClipSpeedsFollowTheStyle) {
  hero->MoveUp(false);
  ASSERT_NE(hero->aniHero->Current(), nullptr);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::jumpNormal);
  EXPECT_FLOAT_EQ(hero->aniHero->Current()->Speed(), 3 * 1.75f);
  EXPECT_EQ(hero->aniHero->Current()->GetWrapMode(), engine::WrapMode::Once);
  Settle();
  // Set only after the landing, so that the next MoveUp starts a fresh jump in the new style.
  Modules::usePower = true;
  hero->MoveUp(false);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::jumpPower);
  EXPECT_FLOAT_EQ(hero->aniHero->Current()->Speed(), 6);
  EXPECT_EQ(hero->aniHero->Current()->GetWrapMode(), engine::WrapMode::Loop);
}

TEST_F(HeroJumpTest, SecondJumpWaitsInTheQueueUntilTheLanding) {
  hero->MoveUp(true);
  Step(3);
  hero->MoveUp(true);
  // The slot holds 3 for a jump; a left move is stored as 1.
  EXPECT_EQ(hero->QueuedMove(), 3);
  // Landing replays the queued jump.
  int frames = 0;
  while (hero->QueuedMove() == 3 && frames++ < 200) Step();
  // The slot empties when the replay starts, and the two flags show that a new jump is really
  // under way.
  EXPECT_EQ(hero->QueuedMove(), 0);
  EXPECT_FALSE(hero->doneJumpHero);
  EXPECT_TRUE(hero->mesStartJump);
}

TEST_F(HeroJumpTest, SideSwipeDuringAJumpMovesDiagonallyWithoutASideClip) {
  hero->MoveUp(false);
  Step(3);
  hero->MoveRight(false);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::jumpNormal);
  // Five frames later x and y have both changed, so the lane change runs alongside the jump
  // instead of waiting for it.
  Step(5);
  EXPECT_GT(Position().x, 0);
  EXPECT_GT(Position().y, 1);
  Settle();
  EXPECT_NEAR(Position().x, 5, 1e-3f);
}

TEST_F(HeroJumpTest, RollHalvesTheColliderUntilTheClipEnds) {
  const engine::Vector3 scale = ColliderTransform().LocalScale();
  const engine::Vector3 place = ColliderTransform().LocalPosition();
  hero->MoveDown(false);
  EXPECT_TRUE(hero->isDown);
  EXPECT_FLOAT_EQ(ColliderTransform().LocalScale().y, scale.y * 0.5f);
  // The height and the offset shrink together. A collider whose lower end sits at the hero's
  // origin therefore keeps it there, instead of lifting off the ground.
  EXPECT_FLOAT_EQ(ColliderTransform().LocalPosition().y, place.y * 0.5f);
  EXPECT_FLOAT_EQ(ColliderTransform().LocalScale().x, scale.x);
  ASSERT_TRUE(hero->aniHero->IsPlaying());
  // Playing time is length divided by speed: a clip of 1 s at speed 2 lasts 0.5 s. The checks lie
  // 0.1 s on either side of that end.
  const float clipTime = hero->aniHero->Current()->Length() / hero->aniHero->Current()->Speed();
  StepSeconds(clipTime - 0.1f);
  EXPECT_TRUE(hero->isDown);
  StepSeconds(0.2f);
  EXPECT_FALSE(hero->isDown);
  // Compared exactly with the values from before the roll, so that repeated rolls cannot make the
  // collider drift in size or place.
  EXPECT_EQ(ColliderTransform().LocalScale(), scale);
  EXPECT_EQ(ColliderTransform().LocalPosition(), place);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::runNormal);
}

TEST_F(HeroJumpTest, SwipeDownInTheAirDropsFastAndRollsOnLanding) {
  hero->MoveUp(false);
  StepSeconds(0.15f);
  ASSERT_GT(Position().y, 1.5f);
  hero->MoveDown(false);
  // The swipe ends the rising phase at once, while the hero is still above the ground.
  EXPECT_FALSE(hero->mesStartJump);
  EXPECT_TRUE(hero->doneJumpHero);
  // The push is 20 where an ordinary fall starts with 7, scaled by the same two factors.
  EXPECT_NEAR(heroObject->GetComponent<engine::RigidBody>()->Velocity().y,
              -20 * Modules::speedGame * hero->numSpeedAct, 1e-3f);
  StepSeconds(0.2f);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  EXPECT_TRUE(hero->isDown);
  EXPECT_FLOAT_EQ(ColliderTransform().LocalScale().y, hero->originScaleY * 0.5f);
}

TEST_F(HeroJumpTest, LandsOnATrainRoofAndFallsOffItsEnd) {
  Modules::usePower = true;  // a 7-high jump clears the roof at 6
  // At z 40 the train covers 30 to 50, well clear of the hero at 0, so the jump starts without
  // touching it.
  engine::GameObject* train = Barrier("Train", {0, 3, 40}, {3, 6, 20}, game::TypeBarrier::neverFall);
  hero->MoveUp(false);
  // Waits until the hero is above the roof at 6; moved in any earlier, the train would overlap the
  // hero instead of catching the landing.
  for (int frame = 0; frame < 100 && Position().y < 6.3f; ++frame) Step();
  train->GetTransform().SetPosition({0, 3, 0});  // the train slides under the hero near the top
  int frames = 0;
  while (hero->statusHero != game::StatusHero::run && frames++ < 200) Step();
  EXPECT_FALSE(hero->checkFalling);
  EXPECT_EQ(hero->typeCollider, game::TypeCollider::bottom);
  EXPECT_EQ(hero->checkEnterExitCol, train->InstanceId());
  Modules::usePower = false;
  Settle();
  EXPECT_NEAR(Position().y, 6, 0.05f);

  // The train runs on towards the back until its end passes the hero.
  bool fell = false;
  // The train covers z -10 to 10, so at 0.3 a frame its end passes the centre after about 34
  // frames, well within the 200 allowed.
  for (frames = 0; frames < 200 && !fell; ++frames) {
    train->GetTransform().Translate({0, 0, -0.3f}, engine::Space::World);
    Step();
    fell = hero->statusHero == game::StatusHero::fall;
  }
  ASSERT_TRUE(fell);
  EXPECT_TRUE(hero->checkFalling);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::fallNormal);
  Settle();
  EXPECT_NEAR(Position().y, 0, 0.05f);
  EXPECT_FALSE(hero->checkFalling);
  EXPECT_EQ(hero->statusHero, game::StatusHero::run);
}

TEST_F(HeroJumpTest, GroundNearSkipsObstaclesButNotNeverDestroyOnes) {
  hero->SetLaneFollowItem(5);  // the probe looks down the centre line, wherever the hero is
  Step();
  EXPECT_NEAR(hero->GetGroundNear(), 0, 1e-4f);
  // The box stands on the ground and its top is at 0.25 + 0.25 = 0.5, the height the probe may
  // report only once neverDestroy is set.
  engine::GameObject* box = Barrier("Box", {0, 0.25f, 30}, {2, 0.5f, 2});
  box->GetTransform().SetPosition({0, 0.25f, 0});
  EXPECT_NEAR(hero->GetGroundNear(), 0, 1e-4f);  // an ordinary obstacle is not ground
  box->GetComponent<game::BarrierInformation>()->neverDestroy = true;
  EXPECT_NEAR(hero->GetGroundNear(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace plimbury_test
