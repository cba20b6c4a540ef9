// The chaser: replaying the hero late, coming near after a stumble and dropping back, the catch, the
// end-of-run clips, and its template.
#include <vector>

#include "content/chaser/ChaserContent.h"
#include "platform/physics/Collider.h"
#include "runner/ChaserFixture.h"
#include "state/RunStats.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusHero;

// The step of frame 1 records heroAt[0] and that of frame 9 fills the queue with its ninth entry.
// Frame 10 records heroAt[9] and takes out heroAt[0], so from then on frame n shows the hero as
// frame n - 10 left him.
TEST_F(ChaserTest, ReplaysTheHerosLaneAndJumpNineStepsLate) {
  StartRun();
  const engine::Vector3 placed = ChaserPosition();
  EXPECT_FLOAT_EQ(placed.x, chaser->pointX);
  EXPECT_FLOAT_EQ(placed.z, chaser->pointZNear);
  EXPECT_FLOAT_EQ(placed.y, HeroPosition().y);

  // The hero's position and state as each frame leaves them; the next frame's step records them.
  std::vector<engine::Vector3> heroAt{HeroPosition()};
  std::vector<StatusHero> heroState{hero->statusHero};
  hero->MoveLeft(false);
  for (int frame = 1; frame <= 45; ++frame) {
    Step();
    // The jump is asked for after frame 15's step and before its state is stored. Entry 15 is
    // therefore replayed in frame 25, and the first step of the jump, entry 16, in frame 26, where
    // the clip is checked below.
    if (frame == 15) hero->MoveUp(false);
    heroAt.push_back(HeroPosition());
    heroState.push_back(hero->statusHero);
    SCOPED_TRACE(frame);
    if (frame < 10) {
      EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, placed.x) << "holds its place until the queue is full";
      EXPECT_EQ(chaser->mesRunAniNow, StatusHero::run);
      EXPECT_TRUE(ChaserPlays(chaser->aniRun));
    } else {
      // detalPoint is the fixed offset between the two, so taking it from the recorded position
      // gives the chaser his own side of the lane instead of the hero's exact spot.
      const engine::Vector3 replayed = heroAt[static_cast<size_t>(frame - 10)] - chaser->detalPoint;
      EXPECT_NEAR(chaser->pointNewEnemy.x, replayed.x, 1e-4);
      EXPECT_NEAR(chaser->pointNewEnemy.y, replayed.y, 1e-4);
      EXPECT_EQ(chaser->mesRunAniNow, heroState[static_cast<size_t>(frame - 10)]);
    }
    EXPECT_LE(chaser->stepHero.Size(), 9u);
    // Positions and states wait in two separate queues that must grow and shrink together, or a
    // pose would be shown with the state of another step.
    EXPECT_EQ(chaser->stepHero.Size(), chaser->aniHero.Size());
    if (frame == 26) {
      EXPECT_TRUE(ChaserPlays(chaser->aniJump)) << "the jump reaches the chaser 10 frames late";
    }
  }
  EXPECT_NEAR(ChaserPosition().x, -hero->moveLeftRight + chaser->pointX, 0.01f) << "one lane over, like the hero";
  EXPECT_FLOAT_EQ(ChaserPosition().z, chaser->pointZNear) << "sideways follow never changes the depth";
}

// The distance goes from 1 at the start of a run to 2 when the timer runs out, back to 1 at a
// stumble and to 2 again. Each change starts a move in depth. The chaser must be visible
// throughout the move and is hidden only at pointZFar.
TEST_F(ChaserTest, StumbleBringsTheChaserNearAndTimeFarEnemySendsItBack) {
  StartRun();
  EXPECT_TRUE(ChaserShown()) << "a run starts with the chaser near";

  // The extra 0.04 s is two frames, enough for the timer to pass its limit and the chaser to react
  // to the new distance.
  StepSeconds(static_cast<float>(Modules::timeFarEnemy) + 0.04f);
  ASSERT_EQ(Modules::distanceEnemy, 2);
  EXPECT_TRUE(SoundPlaying(Modules::audioPoFar));
  EXPECT_TRUE(chaser->mesMoveNearFar);
  const float from = ChaserPosition().z;
  StepSeconds(0.5f);
  // The chaser drops back towards smaller z, so the start minus the current z is positive. At a
  // speedGame of 1 the half second would cover 7.5 units.
  EXPECT_NEAR(from - ChaserPosition().z, 15 * Modules::speedGame * 0.5f, 0.05f) << "15 x speedGame units a second";
  EXPECT_TRUE(ChaserShown()) << "still in sight while it drops back";
  StepSeconds(1.5f);
  EXPECT_FALSE(chaser->mesMoveNearFar);
  EXPECT_FLOAT_EQ(ChaserPosition().z, chaser->pointZFar);
  EXPECT_FALSE(ChaserShown()) << "hidden once it is back";

  collisions->ColliderObjectSlowSpeed();  // the stumble
  ASSERT_EQ(Modules::distanceEnemy, 1);
  Step();
  EXPECT_TRUE(ChaserShown()) << "shown before it comes in";
  EXPECT_TRUE(SoundPlaying(Modules::audioPoNear));
  StepSeconds(2);
  EXPECT_FLOAT_EQ(ChaserPosition().z, chaser->pointZNear);
  EXPECT_TRUE(ChaserShown());

  // The timer counts from the stumble, and a little over 2 s of it have gone by already, so only
  // the rest is waited for.
  StepSeconds(static_cast<float>(Modules::timeFarEnemy) - 2 + 0.04f);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_TRUE(chaser->mesMoveNearFar);
  EXPECT_EQ(chaser->sightCheckMove, -1);
}

// A run starts with the chaser near, at distance 1, which already counts as the first stumble.
// That is why a single slow-down here takes the distance to 0 and ends the run.
TEST_F(ChaserTest, SecondStumbleWhileNearIsACatch) {
  StartRun();
  StepSeconds(1);
  collisions->ColliderObjectSlowSpeed();
  ASSERT_EQ(Modules::distanceEnemy, 0);
  ASSERT_EQ(hero->statusHero, StatusHero::fallC);
  EXPECT_EQ(game::Stats().chaserCatches, 1);
  Step();
  EXPECT_TRUE(ChaserPlays(chaser->aniAttack));
  EXPECT_TRUE(chaser->overGame);
  EXPECT_TRUE(ChaserShown());
  EXPECT_FLOAT_EQ(ChaserPosition().z, chaser->pointZNear);
  // Distance 0 has no depth: nothing moves, and the last distance acted on stays.
  EXPECT_FALSE(chaser->mesMoveNearFar);
  EXPECT_EQ(chaser->oldDistanceEnemy, 1);

  StepSeconds(2);
  EXPECT_FALSE(chaser->aniEnemy->IsPlaying()) << "the attack plays once and holds";
  EXPECT_FALSE(chaser->mesMoveNearFar);
  // He comes up at his usual side of the hero's lane, not squarely between the camera and the hero.
  EXPECT_NEAR(ChaserPosition().x, hero->GetOldPoint().x + chaser->pointX, 0.05f);

  // A continue: the chaser is put far back, hidden, and runs again.
  game::Modules::RebornGame();
  hero->ReStart();
  chaser->ReStart(false);
  EXPECT_FALSE(chaser->overGame);
  EXPECT_FLOAT_EQ(ChaserPosition().z, chaser->pointZFar);
  EXPECT_FALSE(ChaserShown());
  EXPECT_TRUE(ChaserPlays(chaser->aniRun));
}

struct ChaserCrashCase {
  game::TypeFalling kind;
  bool attack;  // else the stunned clip
};

class ChaserCrashTest : public ChaserTest, public ::testing::WithParamInterface<ChaserCrashCase> {};

// Once an end clip has been chosen, overGame blocks a second choice. The test then gives the hero
// the state that belongs to the other clip and expects no change.
TEST_P(ChaserCrashTest, EveryCrashPlaysOneEndClip) {
  StartRun();
  StepSeconds(0.5f);
  collisions->ColliderWithBarrier(GetParam().kind);
  Step();
  const engine::ClipHandle& expected = GetParam().attack ? chaser->aniAttack : chaser->aniStan;
  EXPECT_TRUE(ChaserPlays(expected));
  EXPECT_TRUE(chaser->overGame);
  // Another crash state changes nothing until the next restart.
  hero->statusHero = GetParam().attack ? StatusHero::fallA : StatusHero::fallC;
  Step(3);
  EXPECT_TRUE(ChaserPlays(expected));
}

// Only policeCatch leads to the attack clip; the three collisions with obstacles or scenery leave
// the chaser stunned.
INSTANTIATE_TEST_SUITE_P(Kinds, ChaserCrashTest,
                         ::testing::Values(ChaserCrashCase{game::TypeFalling::front, false},
                                           ChaserCrashCase{game::TypeFalling::back, false},
                                           ChaserCrashCase{game::TypeFalling::backScene, false},
                                           ChaserCrashCase{game::TypeFalling::policeCatch, true}));

TEST_F(ChaserTest, TheBonusRoadKeepsANearChaserHiddenUntilItEnds) {
  StartRun();
  Modules::useBonus = true;
  chaser->HideMesh();
  // ShowMesh is called while useBonus is still set and must have no effect, as the bonus road
  // overrides a request to be seen.
  chaser->ShowMesh();
  // The chaser reacts to a change of distance, so it is first set to 2 for one frame. Going back
  // to 1 then starts a real move in, with its own request to show him.
  Modules::distanceEnemy = 2;
  Step();
  Modules::distanceEnemy = 1;  // a depth move in also asks to be shown
  Step();
  EXPECT_FALSE(ChaserShown());
  Modules::useBonus = false;
  chaser->ShowMesh();
  EXPECT_TRUE(ChaserShown());
}

TEST_F(ChaserTest, MenuClipsReportTheirPlayTime) {
  const engine::ClipHandle& run = chaser->aniRun;
  // Play time is the clip's length divided by the speed, so a 1.2 s clip at speed 2 would report
  // 0.6 s. Speed 0 and a null clip both report 0 instead of dividing or dereferencing.
  EXPECT_FLOAT_EQ(chaser->CallAniMenu(run, 2), run->Length() / 2);
  EXPECT_TRUE(ChaserPlays(run));
  EXPECT_FLOAT_EQ(chaser->CallAniMenu(run, 0), 0) << "a clip standing still has no play time";
  EXPECT_FLOAT_EQ(chaser->CallAniMenu(nullptr, 1), 0);
  EXPECT_EQ(chaser->mesRunAniNow, StatusHero::idle) << "menu clips leave the shown state alone";
}

// The status stays at menu throughout. The hero's lane change must therefore leave both the
// chaser's queue and his x untouched, even though both of them have been restarted.
TEST_F(ChaserTest, WaitsInTheMenuAndDuringTheIntro) {
  ASSERT_EQ(Modules::statusGame, game::StatusGame::menu);
  EXPECT_TRUE(ChaserPlays(chaser->aniIdleStart));
  hero->ReStart();
  chaser->ReStart(true);
  hero->MoveLeft(false);
  Step(30);
  EXPECT_EQ(chaser->stepHero.Size(), 0u) << "nothing is recorded before play";
  EXPECT_FLOAT_EQ(ChaserPosition().x, chaser->pointX);
  EXPECT_TRUE(ChaserPlays(chaser->aniIdleStart)) << "a first start leaves the idle clip on";
}

TEST(ChaserTemplate, CarriesOnlyModelsAndEveryClip) {
  GameBareEngine bare;
  game::BuildChaserContent(bare.Engine());
  engine::GameObject* chaserTemplate = game::ChaserTemplate(bare.Engine());
  ASSERT_NE(chaserTemplate, nullptr);
  std::vector<engine::Collider*> colliders;
  chaserTemplate->GetComponentsInChildren(colliders, true);
  EXPECT_TRUE(colliders.empty()) << "the chaser must never touch the hero or the probes";

  auto* enemy = chaserTemplate->GetComponent<game::EnemyController>();
  ASSERT_NE(enemy, nullptr);
  // Both depths are negative, which places the chaser behind the hero, and the far one is the more
  // negative.
  EXPECT_GT(enemy->pointZNear, enemy->pointZFar);
  EXPECT_LT(enemy->pointZNear, 0);
  for (const engine::ClipHandle* clip : {&enemy->aniRun, &enemy->aniJump, &enemy->aniFall, &enemy->aniStan,
                                         &enemy->aniAttack, &enemy->aniIdleStart}) {
    // A missing clip stops the test here, before its name is read through the handle on the next
    // line.
    ASSERT_TRUE(*clip);
    EXPECT_NE(enemy->aniEnemy->GetState((*clip)->Name()), nullptr) << (*clip)->Name();
  }
  EXPECT_EQ(enemy->aniRun->DefaultWrapMode(), engine::WrapMode::Loop);

  // Building again reuses the template; copies point at their own clip player.
  game::BuildChaserContent(bare.Engine());
  EXPECT_EQ(game::ChaserTemplate(bare.Engine()), chaserTemplate);
  engine::GameObject* copy = game::BuildChaser(bare.Engine(), nullptr);
  auto* copied = copy->GetComponent<game::EnemyController>();
  // The copied component must refer to the clip player on its own object. If it still pointed at
  // the template's, the visible chaser would not animate.
  EXPECT_EQ(copied->aniEnemy.Get(), copy->GetComponent<engine::ClipPlayer>());
}

}  // namespace
}  // namespace plimbury_test
