// Stumbles, the chaser's distance and the catch; the crash kinds with their clips and the save-me
// offer; the race, the bonus road and a standing clip.
#include "HeroOutcomeFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;
using game::StatusHero;
using game::TypeAniRun;
using game::TypeFalling;

// At distance 1 a stumble takes the chaser to 0 and ends the run. The one event is counted three
// ways: as a stumble, as a catch and as a crash of the kind policeCatch.
TEST_F(HeroOutcomeTest, StumbleWhileTheChaserIsNearIsACatch) {
  ASSERT_EQ(Modules::distanceEnemy, 1);  // a run starts with the chaser near
  collisions->ColliderObjectSlowSpeed();

  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, StatusHero::fallC);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch);
  EXPECT_EQ(Modules::distanceEnemy, 0);
  EXPECT_EQ(game::Stats().stumbles, 1);
  EXPECT_EQ(game::Stats().chaserCatches, 1);
  EXPECT_EQ(game::Stats().crashesByKind["policeCatch"], 1);

  // The offer after a catch is due at 3 s, so the two checks sit at 2.9 s and 3.1 s, one on each
  // side of it.
  StepSeconds(2.9f);
  EXPECT_FALSE(saveMeBox->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(saveMeBox->ActiveSelf());
  EXPECT_EQ(saveMeLog->startShowMessage, 1);
  // The crash cancelled the run start's "chaser falls back" call.
  StepSeconds(3);
  EXPECT_EQ(Modules::distanceEnemy, 0);
}

TEST_F(HeroOutcomeTest, AStumbleBringsTheChaserNearForFiveSeconds) {
  // The chaser falls back by itself early in the run. The assertion matters because a stumble at
  // distance 1 would be a catch and end the test's run.
  StepSeconds(4.2f);
  ASSERT_EQ(Modules::distanceEnemy, 2);

  collisions->ColliderObjectSlowSpeed();
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::speedAddMoreUse, 0);  // the track stands until the next move ends
  collisions->RemoveSpeedSlow();
  EXPECT_EQ(Modules::speedAddMoreUse, 1);

  // At 5.1 s the first stumble has worn off, so the second one is harmless again. The third comes
  // 4.5 s after the second, inside its five seconds, and is the catch: three stumbles, one catch.
  StepSeconds(5.1f);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  collisions->ColliderObjectSlowSpeed();
  StepSeconds(4.5f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  collisions->ColliderObjectSlowSpeed();
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(game::Stats().stumbles, 3);
  EXPECT_EQ(game::Stats().chaserCatches, 1);
}

// The chaser is still near here, so without the board this stumble would end the run. The board is
// used up instead, the chaser goes back to 2 and no crash is counted.
TEST_F(HeroOutcomeTest, WithABoardTheCatchOnlyCostsTheBoard) {
  Modules::totalSkis = 3;
  powerUps->UseSkis();
  ASSERT_TRUE(Modules::useSkis);
  collisions->ColliderObjectSlowSpeed();

  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(game::Stats().crashes, 0);
  // The model is counted one frame later, which gives its removal a step to take effect.
  Step();
  EXPECT_EQ(ModelsNamed("Skis"), 0);
}

// The same call at distance 1 is a catch in a normal run. With gameGuide at "YES" it changes
// neither the distance nor the statistics.
TEST_F(HeroOutcomeTest, TheTutorialNeverStumbles) {
  Modules::gameGuide = "YES";
  collisions->ColliderObjectSlowSpeed();
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(game::Stats().stumbles, 0);
}

// One row of the table below: the kind handed in, then what the crash must lead to. The name
// serves twice, as the key in crashesByKind and as the test's suffix, so it must match the key
// exactly and stay unique.
struct CrashCase {
  TypeFalling kind;
  StatusHero status;
  TypeAniRun clip;
  // Seconds from the crash to the save-me offer.
  float offerDelay;
  const char* name;
};

class HeroCrashKindTest : public HeroOutcomeTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(HeroCrashKindTest, EachKindHasItsClipAndOfferDelay) {
  const CrashCase& c = GetParam();
  collisions->ColliderWithBarrier(c.kind);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, c.status);
  EXPECT_EQ(hero->mesAniRunNow, c.clip);
  EXPECT_EQ(game::Stats().crashes, 1);
  EXPECT_EQ(game::Stats().crashesByKind[c.name], 1);

  // Checks 0.1 s before and 0.1 s after the delay: for a delay of 1 the box is closed at 0.9 s and
  // open at 1.1 s.
  StepSeconds(c.offerDelay - 0.1f);
  EXPECT_FALSE(saveMeBox->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(saveMeBox->ActiveSelf());

  // A crashed run does not crash again.
  collisions->ColliderWithBarrier(TypeFalling::front);
  EXPECT_EQ(game::Stats().crashes, 1);
}

// Front and back share the status and the delay and differ only in the clip. The policeCatch row
// calls the crash directly, so it covers the catch without a stumble before it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HeroCrashKindTest,
    ::testing::Values(CrashCase{TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1, "front"},
                      CrashCase{TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1, "back"},
                      CrashCase{TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2, "backScene"},
                      CrashCase{TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3, "policeCatch"}),
    [](const ::testing::TestParamInfo<CrashCase>& param) { return std::string(param.param.name); });

// Here the crash comes from running into a box, not from a direct call, so the barrier's own
// typeFalling has to reach the outcome.
TEST_F(HeroOutcomeTest, HeadOnIntoASceneryBarrierCracksTheScreenAfterTheClip) {
  // Created inactive, so that an active panel later can only mean the crash has shown it.
  engine::GameObject* crack = Engine().CreateObject("CrackGlass", nullptr, false);
  Modules::panelCrackGlass = crack;
  engine::GameObject* barrier = Barrier("Wall", {0, 1.5f, 6}, {2, 3, 1});
  barrier->GetComponent<game::BarrierInformation>()->typeFalling = TypeFalling::backScene;
  RunInto(barrier, [] { return Modules::statusGame != StatusGame::play; });

  ASSERT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBackScene);
  EXPECT_FALSE(crack->ActiveSelf());  // the clip plays first
  // The backScene delay is 2 s; just past it both the cracked screen and the offer must be there.
  StepSeconds(2.1f);
  EXPECT_TRUE(crack->ActiveSelf());
  EXPECT_TRUE(saveMeBox->ActiveSelf());
}

TEST_F(HeroOutcomeTest, AStandingCrashClipDoesNotHoldTheRunForEver) {
  engine::GameObject* crack = Engine().CreateObject("CrackGlass", nullptr, false);
  Modules::panelCrackGlass = crack;
  hero->numSpeedAni = 0;  // every clip would play at speed 0 and never end
  collisions->ColliderWithBarrier(TypeFalling::backScene);
  // Two frames are enough: with a clip that cannot end, the panel must not wait for it. The hero
  // still keeps the crash clip.
  Step(2);
  EXPECT_TRUE(crack->ActiveSelf());
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBackScene);
}

TEST_F(HeroOutcomeTest, InARaceACrashCancelsTheRoomInsteadOfTheOffer) {
  engine::GameObject* race = Engine().CreateObject("Network");
  CallLog* raceLog = race->AddComponent<CallLog>();
  Modules::networkManager = race;
  Modules::startViewOnline = true;
  collisions->ColliderWithBarrier(TypeFalling::front);
  // A front crash makes its offer after 1 s, so at 1.5 s a closed box means the offer was left
  // out, not that it is late.
  StepSeconds(1.5f);
  EXPECT_EQ(raceLog->cancelRoom, 1);
  EXPECT_FALSE(saveMeBox->ActiveSelf());
  EXPECT_EQ(saveMeLog->startShowMessage, 0);
}

// The status becomes bonusEffect instead of over, and the clip is dieBack although the kind handed
// in is front. Nothing is counted as a crash.
TEST_F(HeroOutcomeTest, OnTheBonusRoadACrashOnlyDropsTheHeroBackIntoTheWorld) {
  Modules::useBonus = true;
  collisions->ColliderWithBarrier(TypeFalling::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  EXPECT_TRUE(hero->overBonusRoad);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBack);
  EXPECT_EQ(game::Stats().crashes, 0);

  StepSeconds(0.2f);  // no overlay to wait for
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_FALSE(Modules::useBonus);
  EXPECT_FALSE(hero->overBonusRoad);
  EXPECT_TRUE(Modules::runAffterDownBonus);
  EXPECT_TRUE(hero->checkFalling);
  StepSeconds(3);
  EXPECT_NEAR(heroObject->GetTransform().Position().y, 0, 0.1f);  // landed in the normal world
  EXPECT_EQ(hero->statusHero, StatusHero::run);
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(HeroOutcomeTest, AStoppedRaceHoldsTheHeroAndIgnoresCrashes) {
  collisions->ColliderObjectSlowSpeed();  // a catch is under way when the race is decided
  collisions->SetStopGame();
  EXPECT_EQ(game::Modules::statusGame, game::StatusGame::stop);
  EXPECT_EQ(hero->statusHero, game::StatusHero::fallB);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::idleMenu);
  collisions->ColliderWithBarrier(game::TypeFalling::front);
  // Long enough for both pending offers, 3 s for the catch and 1 s for a front crash. Neither may
  // appear or move the status away from stop.
  StepSeconds(3.5f);
  EXPECT_EQ(game::Modules::statusGame, game::StatusGame::stop);
  EXPECT_FALSE(saveMeBox->ActiveSelf());
}

}  // namespace
}  // namespace plimbury_test
