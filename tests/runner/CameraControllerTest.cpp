// The main camera: the spring, waiting for the menu animation, following lane changes and jumps,
// the roof compensation, parking, and the snap at a crash into the scenery.
#include <cmath>

#include "runner/camera/CameraSpring.h"
#include "runner/ChaserFixture.h"

namespace plimbury_test {
namespace {

using engine::Vector3;
using game::Modules;

// With T 0.25, w is 8, so each 0.02 s step adds 0.16 to wt. At t 0.25 s, wt is 2 and 3 × e^-2
// leaves about 0.41 of the gap. The 250 steps cover 5 s, by which wt is 40 and the gap has
// practically closed.
TEST(CameraSpring, TracksTheCriticallyDampedSpringWithoutOvershoot) {
  // From rest, a critically damped spring leaves (1 + wt) e^(-wt) of the gap, w = 2 / T.
  const float smoothTime = 0.25f, dt = 0.02f;
  Vector3 position(10, -4, 2), velocity(0, 0, 0);
  // The target is the origin, so position is itself the remaining gap, and dividing its x by the
  // starting x gives the fraction the formula predicts.
  const Vector3 target(0, 0, 0), start = position;
  for (int step = 1; step <= 250; ++step) {
    const Vector3 before = position;
    position = game::SmoothDamp(position, target, velocity, smoothTime, dt);
    const float t = step * dt, wt = 2 / smoothTime * t;
    const float expected = (1 + wt) * std::exp(-wt);
    ASSERT_NEAR(position.x / start.x, expected, 0.01f) << "at " << t << " s";
    ASSERT_LE(glm::length(position - target), glm::length(before - target)) << "never moves away";
    // The dot product compares the remaining gap with the first one. It turns negative as soon as
    // the position lies on the far side of the target, in whichever direction the spring travels.
    ASSERT_GE(glm::dot(position - target, start - target), 0) << "never passes the target";
  }
  EXPECT_LT(glm::length(position), 1e-3f);
}

// At 100 units a second one 0.02 s step covers 2 units, four times the 0.5 gap. The result must be
// exactly the target and the velocity exactly zero, since leftover speed would carry the next step
// past it.
TEST(CameraSpring, StopsOnTheTargetInsteadOfPassingIt) {
  // Moving fast towards a target just ahead: the step would carry past it.
  Vector3 velocity(100, 0, 0);
  const Vector3 result = game::SmoothDamp(Vector3(0, 0, 0), Vector3(0.5f, 0, 0), velocity, 0.3f, 0.02f);
  EXPECT_EQ(result, Vector3(0.5f, 0, 0));
  EXPECT_EQ(velocity, Vector3(0, 0, 0));
  // No smooth time is treated as the shortest one, not a division by zero.
  Vector3 still(0, 0, 0);
  const Vector3 snapped = game::SmoothDamp(Vector3(3, 0, 0), Vector3(0, 0, 0), still, 0, 0.02f);
  EXPECT_TRUE(std::isfinite(snapped.x));
  EXPECT_NEAR(snapped.x, 0, 1e-3f);
}

// The rows at 0, 4 and 13.9 fit a lowering of 0.4 + 0.4 × heroY: at 4 that is 2, so an offset of 6
// becomes 4. At 14 the lowering drops to nothing. Heights below zero are separate: -10 lowers by
// 4.28, -5 not at all.
TEST(CameraSpring, RoofCompensationFollowsPartOfTheRise) {
  const game::RoofCompensation roof;
  struct Case {
    float heroY, lowered;
  } cases[] = {{0, 0.4f}, {4, 2}, {13.9f, 5.96f}, {14, 0}, {30, 0}, {-10, 4.28f}, {-5, 0}};
  for (const Case& c : cases) EXPECT_NEAR(roof.OffsetY(6, c.heroY), 6 - c.lowered, 1e-4f) << "hero at " << c.heroY;
}

// NearestTurn gives the first angle as the equivalent turn closest to the second. 359.99 against
// 16 differs by more than half a turn, so it becomes -0.01 and the camera eases over 16 degrees
// instead of 344. 350 against 360 is already the nearest and stays.
TEST(CameraSpring, NearestTurnKeepsALevelCameraLevel) {
  EXPECT_NEAR(game::NearestTurn(Vector3(359.99f, 0, 0), Vector3(16, 0, 0)).x, -0.01f, 1e-3f);
  EXPECT_NEAR(game::NearestTurn(Vector3(10, 350, 0), Vector3(16, 360, 0)).y, 350, 1e-3f);
  EXPECT_NEAR(game::NearestTurn(Vector3(200, 0, 0), Vector3(0, 0, 0)).x, -160, 1e-3f);
}

class CameraTest : public ChaserTest {
 protected:
  // Steps through the menu animation's sweep until the follow begins.
  void StartFollowing() {
    // After StartRun the status is already play and this does nothing. It matters when a test has
    // put the game back in the menu, where the camera would go on waiting.
    if (Modules::statusGame == game::StatusGame::menu) Modules::statusGame = game::StatusGame::start;
    // The 200 frames, 4 s of game time, are only a limit, so a follow that never begins fails the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 200 && !camera->mesStartFollow; ++frame) Step();
    ASSERT_TRUE(camera->mesStartFollow);
  }
  // The followed pose, without the crash's shake on top.
  Vector3 CameraPosition() const { return cameraObject->GetTransform().Position() - camera->ShakeOffset(); }
  // This is the hero's position plus the full originPoint, with no roof lowering in it. A test
  // that puts the camera under a roof has to work out its own expected height.
  Vector3 FollowTarget() const { return HeroPosition() + camera->originPoint; }

  // An object the camera may follow instead of the hero; withHero gives it a (still) hero component.
  engine::GameObject* Followed(bool withHero, const Vector3& at) {
    engine::GameObject* object = Engine().CreateObject("Followed");
    if (withHero) object->AddComponent<game::HeroController>()->SetEnabled(false);
    object->GetTransform().SetPosition(at);
    return object;
  }
};

// The hero looks towards positive z, so the menu view sits at a larger z than his and faces
// negative z, while the follow view does the opposite. The test checks both sides of the handover,
// including that the animator is off: left on, it could write the same transform as the follow.
TEST_F(CameraTest, WaitsInTheMenuViewThenSweepsBehindTheHeroAndFollows) {
  Step(60);
  EXPECT_FALSE(camera->mesStartFollow);
  EXPECT_GT(CameraPosition().z, HeroPosition().z) << "the menu view is in front of the hero";
  EXPECT_LT(cameraObject->GetTransform().Forward().z, 0) << "looking back at him";

  StartRun();
  StartFollowing();
  auto* animator = cameraObject->GetComponent<engine::Animator>();
  EXPECT_FALSE(animator->Enabled()) << "the follow owns the camera from now on";
  EXPECT_EQ(camera->objectFollow.Get(), heroObject);
  EXPECT_EQ(camera->deltaPoint, camera->originPoint);
  EXPECT_EQ(camera->originDeltaPoint, camera->originPoint);
  EXPECT_EQ(camera->deltaAngle, camera->originAngle);
  Step();
  EXPECT_LT(glm::length(CameraPosition() - FollowTarget()), 0.05f) << "the sweep ends on the follow pose";
  // Pitching the camera down shortens the z part of its unit forward vector to the cosine of the
  // pitch. A pitch of 25 degrees, for example, would leave about 0.906.
  EXPECT_NEAR(cameraObject->GetTransform().Forward().z, std::cos(glm::radians(camera->originAngle.x)), 1e-3f);
}

// The lane change to the left lowers x, so the camera's x may only fall and must stay at or above
// the target's. The jump then checks the same spring vertically, where the camera peaks lower than
// the hero.
TEST_F(CameraTest, FollowsALaneChangeAndAJumpWithTheSpring) {
  StartRun();
  StartFollowing();
  Step(20);
  hero->MoveLeft(false);
  float previousX = CameraPosition().x;
  float largestLag = 0;
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    const float x = CameraPosition().x;
    ASSERT_LE(x, previousX + 1e-5f) << "the camera only ever moves towards the new lane";
    ASSERT_GE(x, FollowTarget().x - 1e-4f) << "and never swings past it";
    // The camera trails from the right, so its x minus the target's is the positive distance it
    // lags by. The largest value proves the spring delays it, as a rigid follow would pass the two
    // assertions above.
    largestLag = std::max(largestLag, x - FollowTarget().x);
    previousX = x;
  }
  EXPECT_GT(largestLag, 1) << "it lags the hero's quick lane change";
  EXPECT_NEAR(CameraPosition().x, FollowTarget().x, 0.02f);

  hero->MoveUp(false);
  float highest = 0, cameraHighest = 0, cameraAtHeroTop = 0;
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    if (HeroPosition().y > highest) {
      highest = HeroPosition().y;
      // The camera's rise is sampled in the frame where the hero sets a new height. Taking off
      // originPoint.y makes it comparable with the hero's own height, and the last sample belongs
      // to the top of his jump.
      cameraAtHeroTop = CameraPosition().y - camera->originPoint.y;
    }
    cameraHighest = std::max(cameraHighest, CameraPosition().y - camera->originPoint.y);
  }
  EXPECT_GT(highest, 4);
  EXPECT_LT(cameraAtHeroTop, highest) << "the camera rises behind the hero";
  EXPECT_GT(cameraHighest, 1) << "but does rise with the jump";
  EXPECT_LT(cameraHighest, highest);
  StepSeconds(2);
  EXPECT_NEAR(CameraPosition().y, FollowTarget().y, 0.05f) << "back down with him after the landing";
}

// One row of conditions for the roof lowering, with the expected outcome in the last field.
struct RoofCase {
  const char* name;
  bool underRoof;      // allowUseHoverbike false
  bool withHero;       // the followed object is a hero
  bool hideMeshBonus;  // the hero is hidden for the bonus road
  bool* flag;          // a flight flag to set, or null
  game::StatusGame status;
  bool lowered;
};

class CameraRoofTest : public CameraTest, public ::testing::WithParamInterface<RoofCase> {};

TEST_P(CameraRoofTest, LowersTheOffsetOnlyOnFootUnderARoof) {
  const RoofCase& c = GetParam();
  StartRun();
  StartFollowing();
  // Height 4 lies in the band where the lowering is 0.4 + 0.4 × 4 = 2, which is the figure the
  // final check expects.
  engine::GameObject* followed = Followed(c.withHero, {0, 4, 0});
  if (c.withHero) followed->GetComponent<game::HeroController>()->hideMeshBonus = c.hideMeshBonus;
  camera->SetObjectFollow(followed);
  camera->SetTimeFollow(0.0001f);  // the camera sits on its target every frame
  // The roof and flight conditions are set only once the follow has begun, so the menu sweep runs
  // the same way for each row.
  Modules::allowUseHoverbike = !c.underRoof;
  // The pointer leads to a flag in Modules itself, so the write changes the shared game state. The
  // fixture calls ResetModules before and after each test, which keeps one row from leaking into
  // the next.
  if (c.flag) *c.flag = true;
  Modules::statusGame = c.status;
  Step(3);
  const float offset = CameraPosition().y - 4;
  EXPECT_NEAR(offset, camera->originPoint.y - (c.lowered ? 2.0f : 0.0f), 2e-3f);
}

// UnderRoof is the one row that lowers the camera. Each other row differs from it in a single
// condition, so a failure names the condition that stopped counting.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraRoofTest,
    ::testing::Values(RoofCase{"OpenSky", false, true, false, nullptr, game::StatusGame::play, false},
                      RoofCase{"UnderRoof", true, true, false, nullptr, game::StatusGame::play, true},
                      RoofCase{"Jetpack", true, true, false, &Modules::useRocket, game::StatusGame::play, false},
                      RoofCase{"Trampoline", true, true, false, &Modules::useJumper, game::StatusGame::play, false},
                      RoofCase{"Hoverbike", true, true, false, &Modules::useCable, game::StatusGame::play, false},
                      RoofCase{"Balloon", true, true, false, nullptr, game::StatusGame::flyScene, false},
                      RoofCase{"BonusRoad", true, true, true, nullptr, game::StatusGame::play, false},
                      RoofCase{"GatePoint", true, false, false, nullptr, game::StatusGame::play, false}),
    [](const ::testing::TestParamInfo<RoofCase>& param) { return std::string(param.param.name); });

TEST_F(CameraTest, ParkedCameraHoldsItsPoseThenFollowsAgain) {
  StartRun();
  StartFollowing();
  engine::GameObject* followed = Followed(true, {0, 0, 0});
  camera->SetObjectFollow(followed);
  const Vector3 point(0, 19.5f, -5.5f), angles(25, 0, 0);
  // The last two arguments are the 2 s the camera stays parked and the smooth time of 1 it takes
  // once it follows again.
  camera->SetPointAngle(point, angles, 2, 1);
  // These 98 frames make 1.96 s, just short of the 2 s hold. Meanwhile the followed object moves
  // 4.9 units away, so a camera still following would leave the point.
  for (int frame = 1; frame < 99; ++frame) {
    followed->GetTransform().SetPosition({frame * 0.05f, 0, 0});
    Step();
    ASSERT_LT(glm::length(CameraPosition() - point), 1e-4f) << "frame " << frame;
    ASSERT_NEAR(cameraObject->GetTransform().EulerAngles().x, 25, 1e-3f);
  }
  // Five more frames bring the total to 2.06 s, just past the hold. With the slow smooth time of 1
  // the camera has barely moved by then, hence the small 0.01 threshold.
  StepSeconds(0.1f);
  EXPECT_TRUE(camera->allowFollow);
  EXPECT_FLOAT_EQ(camera->timeFollow, 1);
  EXPECT_GT(glm::length(CameraPosition() - point), 0.01f) << "following again";
}

TEST_F(CameraTest, ACrashJoltsTheViewBrieflyAndTheJoltDiesAway) {
  StartRun();
  StartFollowing();
  Step(30);
  collisions->ColliderWithBarrier(game::TypeFalling::front);
  float largest = 0;
  for (int i = 0; i < 10; ++i) {
    Step(1);
    // The shake varies from frame to frame, so the largest of the first ten offsets is judged
    // instead of a single sample.
    largest = std::max(largest, glm::length(camera->ShakeOffset()));
  }
  EXPECT_GT(largest, 0.1f) << "the crash shakes the view";
  EXPECT_LT(largest, 0.5f) << "a jolt, not a lurch";
  StepSeconds(0.5f);
  // The offset has to be exactly zero because it is added on top of the followed pose, and any
  // remainder would keep the view displaced.
  EXPECT_EQ(camera->ShakeOffset(), Vector3(0, 0, 0)) << "the shake is over within half a second";
}

TEST_F(CameraTest, ACrashIntoTheSceneryClosesOnTheHeroAtOnce) {
  StartRun();
  StartFollowing();
  Step(10);
  struct Case {
    game::TypeFalling kind;
    bool snaps;
  };
  // The same displacement with each crash: only the scenery crash takes the 0.01 s smooth time.
  for (const Case c : {Case{game::TypeFalling::front, false}, Case{game::TypeFalling::backScene, true}}) {
    // The crash of the previous round leaves the status, the hero's state and the smooth time
    // changed. All three are put back and 30 frames let the camera settle, so both kinds start
    // alike.
    Modules::statusGame = game::StatusGame::play;
    hero->statusHero = game::StatusHero::run;
    camera->ResetTimeFollow();
    Step(30);
    cameraObject->GetTransform().SetPosition(FollowTarget() + Vector3(3, 0, 0));
    // Velocity the spring kept from before the move would add to or take from the closing speed,
    // so it is cleared to make the gap depend on the smooth time alone.
    camera->velocityPoint = Vector3(0, 0, 0);
    collisions->ColliderWithBarrier(c.kind);
    // Five frames tell the two apart. At a smooth time of 0.25, wt is 0.8 and about 0.81 of the 3
    // units remain, some 2.4. At 0.01, wt is 20 and practically nothing remains.
    StepSeconds(0.1f);
    const float gap = glm::length(CameraPosition() - FollowTarget());
    if (c.snaps)
      EXPECT_LT(gap, 0.05f);
    else
      EXPECT_GT(gap, 1.5f);
  }
}

TEST_F(CameraTest, ANewRunPutsTheCameraBackAndWaitsForTheMenuAnimation) {
  StartRun();
  StartFollowing();
  Step(20);
  Modules::statusGame = game::StatusGame::menu;
  // An unusual smooth time is set first so that the 0.25 found after CallStart proves a reset and
  // not an untouched value.
  camera->SetTimeFollow(3);
  camera->CallStart();
  EXPECT_EQ(CameraPosition(), camera->originPoint);
  EXPECT_FALSE(camera->mesStartFollow);
  EXPECT_EQ(camera->deltaPoint, Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
  Step(60);
  EXPECT_GT(CameraPosition().z, HeroPosition().z) << "the menu view again, not pulled into the hero";
  StartFollowing();
  EXPECT_EQ(camera->deltaPoint, camera->originPoint);
}

}  // namespace
}  // namespace plimbury_test
