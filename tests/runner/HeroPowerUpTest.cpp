// Timed power-ups and their durations, the multiplier, stock pick-ups, flights and touching
// pick-ups.
#include <cmath>

#include "HeroOutcomeFixture.h"
#include "state/SaveLoadData.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;
using game::TypeAniRun;
using game::TypeItems;

// Both helpers step the real engine, so each count they return is game time in units of 0.02 s:
// 265 steps make 5.3 s.
class HeroPowerUpTest : public HeroOutcomeTest {
 protected:
  // Steps until the flag drops, at most a minute.
  int StepsWhileOn(const bool& flag) {
    // The flag comes in by reference and is read again after each frame; a copy would keep its
    // first value and run to the cap. The cap is 3000 steps, 60 s at 0.02 s each. A flag that is
    // already down gives 0 without stepping, and a flag that is still up at the cap ends the wait
    // too, so callers check the flag or the duration afterwards.
    int steps = 0;
    for (; flag && steps < 3000; ++steps) Step();
    return steps;
  }
  int MagnetSteps() { return StepsWhileOn(Modules::useMagnet); }
};

// The accepted range moves up 3 s per level: 5 to 10 s at level 0, 14 to 19 s at level 3 and 35 to
// 40 s at level 10. Three takes per level let several durations within the range be checked.
TEST_F(HeroPowerUpTest, DurationsGrowWithTheLevelAndAreWholeSecondsOfSteps) {
  BuildHud();
  for (int level : {0, 3, 10}) {
    SCOPED_TRACE(level);
    Modules::levelUpgradeMagnet = level;
    for (int take = 0; take < 3; ++take) {
      // Emptied before each take, so the "magnet" entry compared below can only come from this
      // take.
      game::Stats().powerUpSeconds.clear();
      powerUps->RunFunctionItem(TypeItems::magnet, 0, false);
      const int steps = MagnetSteps();
      const float active = static_cast<float>(steps) * kDt;
      // The panel counts its whole seconds in steps, then takes 0.3 s to close.
      const float counted = active - 0.3f;
      // The 0.05 s of slack is two and a half steps, enough for the frames on which the panel
      // opens and closes but far less than the one second between two durations.
      EXPECT_GE(counted, 5 + 3 * level - 0.05f);
      EXPECT_LE(counted, 10 + 3 * level + 0.05f);
      // Compares with the nearest whole second: 7.02 passes, 7.1 does not. This catches a timer
      // that ends partway through a second.
      EXPECT_NEAR(counted, std::nearbyint(counted), 0.05f);
      EXPECT_NEAR(game::Stats().powerUpSeconds["magnet"], active, 0.05f);
    }
  }
}

TEST_F(HeroPowerUpTest, TakingARunningMagnetRestartsItWithoutASecondModel) {
  BuildHud();
  powerUps->RunFunctionItem(TypeItems::magnet, 0, false);
  Step();
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
  // Four seconds is less than the shortest duration of 5 s, so the second take surely meets a
  // magnet that is still running.
  StepSeconds(4);
  powerUps->RunFunctionItem(TypeItems::magnet, 0, false);
  Step();
  EXPECT_EQ(ModelsNamed("Magnet"), 1);
  EXPECT_EQ(Modules::containMesItems->ChildCount(), 1u);
  // Had the second take merely let the first run on, a first duration of 5 s would leave little
  // more than a second here.
  EXPECT_GE(static_cast<float>(MagnetSteps()) * kDt, 5.0f);  // a fresh duration from the second take
  Step();
  EXPECT_EQ(ModelsNamed("Magnet"), 0);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
}

// Traced through: 3 is doubled to 6, the second take leaves it at 6, the booster makes it 7, and
// removal takes off the 3 that was added, leaving 4. Halving 7 instead would lose part of the
// bought point.
TEST_F(HeroPowerUpTest, TheMultiplierDoublesOnceAndGivesBackExactlyWhatItAdded) {
  Modules::xPointPlayer = 3;
  powerUps->RunFunctionItem(TypeItems::xpoint, 0, false);
  powerUps->RunFunctionItem(TypeItems::xpoint, 0, false);
  EXPECT_EQ(Modules::xPointPlayer, 6);
  powerUps->RunFunctionItem(TypeItems::scoreBooster, 0, true);  // bought meanwhile
  EXPECT_EQ(Modules::xPointPlayer, 7);
  powerUps->RemoveXPointItem();
  EXPECT_EQ(Modules::xPointPlayer, 4);
  EXPECT_FALSE(Modules::useXPoint);
  // A removal with nothing running must change nothing, since the amount added has already been
  // given back.
  powerUps->RemoveXPointItem();
  EXPECT_EQ(Modules::xPointPlayer, 4);
}

TEST_F(HeroPowerUpTest, StockPickedUpIsSavedAtOnceUpToItsCap) {
  struct Case {
    TypeItems kind;
    // A reference to the live counter, so the loop can set the starting stock through it even
    // though the case itself is const.
    int& total;
    int start;
    int expected;
    const char* key;
  };
  // The capped kinds each have a row that starts at the cap and must stay there, and one that
  // starts below it and must gain exactly one.
  const Case cases[] = {{TypeItems::key, Modules::totalKey, 4, 5, "SaveKey"},
                        {TypeItems::hoverboard, Modules::totalSkis, 9999, 9999, "SaveSkis"},
                        {TypeItems::hoverboard, Modules::totalSkis, 2, 3, "SaveSkis"},
                        {TypeItems::headStart, Modules::totalHeadStart, 10, 10, "SaveHeadStart"},
                        {TypeItems::headStart, Modules::totalHeadStart, 0, 1, "SaveHeadStart"},
                        {TypeItems::scoreBooster, Modules::totalScoreBooster, 7, 7, "SaveScoreBooster"},
                        {TypeItems::scoreBooster, Modules::totalScoreBooster, 6, 7, "SaveScoreBooster"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.total = c.start;
    powerUps->RunFunctionItem(c.kind, 0, false);
    EXPECT_EQ(c.total, c.expected);
    // Read back straight after the pick-up with no frame in between, so a save put off to a later
    // frame would fail.
    EXPECT_EQ(game::SaveLoadData::LoadData(c.key, true), std::to_string(c.expected));
  }
  // Of the seven rows one is a key, and the fixture resets the statistics beforehand, so the total
  // is 1.
  EXPECT_EQ(game::Stats().keysCollected, 1);
}

TEST_F(HeroPowerUpTest, AJetpackFlightLiftsWidensAndSpeedsUpUntilItsFall) {
  // Taken before the flight, because the flight doubles it and the landing has to restore this
  // very value.
  const float width = hero->myCollider->GetTransform().LocalScale().x;
  Modules::distanceEnemy = 1;
  // Lanes lie 5 apart, so 4.6 is slightly off the centre of lane 1 and still has to be counted as
  // that lane.
  powerUps->RunFunctionItem(TypeItems::jetpack, 4.6f, false);
  EXPECT_TRUE(Modules::useRocket);
  EXPECT_EQ(hero->numberLaneOld, 1);  // the item's lane
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(Modules::speedAddMoreUse, 2);
  EXPECT_FLOAT_EQ(hero->myCollider->GetTransform().LocalScale().x, 2 * width);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
  Step();
  EXPECT_EQ(ModelsNamed("Rocket"), 1);

  // Without a timer panel the flight falls as soon as it has reached its height.
  StepsWhileOn(Modules::useRocket);
  // The wait above also ends at its step cap, so this shows that the flight really finished.
  EXPECT_FALSE(Modules::useRocket);
  EXPECT_EQ(Modules::speedAddMoreUse, 1);
  EXPECT_FLOAT_EQ(hero->myCollider->GetTransform().LocalScale().x, width);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
  Step();
  EXPECT_EQ(ModelsNamed("Rocket"), 0);
}

TEST_F(HeroPowerUpTest, ATrampolineDuringAHeadStartEndsItAndLaunches) {
  powerUps->RunFunctionItem(TypeItems::hoverbike, 0, true);
  Step(5);
  ASSERT_TRUE(Modules::useCable);
  powerUps->RunFunctionItem(TypeItems::trampoline, 0, false);
  // No frame runs between the launch and these checks: the head start must be closed and the
  // launch set up within the one call, with the launch's speed of 1.5 left standing.
  EXPECT_FALSE(Modules::useCable);
  EXPECT_TRUE(Modules::useJumper);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2 * 0.75f);  // the launch's own speed
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
  Step();
  EXPECT_EQ(ModelsNamed("Cable"), 0);
}

TEST_F(HeroPowerUpTest, ACoinTouchedCountsOnceAndOnlyInPlay) {
  engine::GameObject* coin = Pickup(TypeItems::coin, {0, 1, 0});
  Step(2);
  EXPECT_EQ(Modules::coinPlayer, 1);
  EXPECT_FALSE(coin->ActiveSelf());

  Modules::statusGame = StatusGame::over;
  engine::GameObject* later = Pickup(TypeItems::coin, {0, 1, 0});
  Step(2);
  EXPECT_EQ(Modules::coinPlayer, 1);
  EXPECT_TRUE(later->ActiveSelf());  // it stays for later

  // The coin left over from the finished game still overlaps the hero here, so the unchanged count
  // below covers it as well as the hidden one.
  Modules::statusGame = StatusGame::play;
  engine::GameObject* hidden = Pickup(TypeItems::coin, {0, 1, 0});
  // Child 0 is the visible model that Pickup adds. The coin object and its trigger stay active, so
  // the touch itself still takes place.
  hidden->GetChild(0)->SetActive(false);  // not revealed yet
  Step(2);
  EXPECT_EQ(Modules::coinPlayer, 1);
}

TEST_F(HeroPowerUpTest, ABalloonFliesToANewSceneAndLandsBackInPlay) {
  Pickup(TypeItems::balloon, {0, 1, 0});
  Step(2);
  ASSERT_EQ(Modules::statusGame, StatusGame::flyScene);
  ASSERT_TRUE(hero->myHotAirBalloon);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  // Gives the flight up to 1500 frames, 30 s, to come back to play; the check after the loop tells
  // a landing from a timeout.
  for (int frame = 0; frame < 1500 && Modules::statusGame != StatusGame::play; ++frame) Step();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_NEAR(heroObject->GetTransform().Position().y, 0, 0.1f);
  StepSeconds(3.1f);
  EXPECT_FALSE(hero->myHotAirBalloon);
}

TEST_F(HeroPowerUpTest, TheBonusRoadEndsTheItemsAndItsBoxesPayOnlyOnTheRoad) {
  std::vector<int> paid;
  // Packs both arguments into one number, which works as long as amounts stay below 100: index 3
  // with amount 10 is stored as 310 and split again below.
  powerUps->goalHooks.bonusMissionsChallenge = [&](int index, const std::string&, int amount) {
    paid.push_back(index * 100 + amount);
  };
  // The hero is in play but not on the bonus road, so the box must pay nothing.
  powerUps->RunFunctionItem(TypeItems::boxBonus, 0, false);
  EXPECT_TRUE(paid.empty());

  powerUps->RunFunctionItem(TypeItems::magnet, 0, false);
  powerUps->RunFunctionItem(TypeItems::sneaker, 0, false);
  powerUps->RunFunctionItem(TypeItems::roadBonus, 0, false);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  EXPECT_TRUE(Modules::useBonus);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_FALSE(Modules::usePower);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runBonus);

  // Sets by hand the phase that the launch would reach on landing; useBonus is still set from the
  // pick-up, and that is what tells the road from ordinary play.
  Modules::statusGame = StatusGame::play;  // on the road
  powerUps->RunFunctionItem(TypeItems::boxBonus, 0, false);
  ASSERT_EQ(paid.size(), 1u);
  const int index = paid[0] / 100, amount = paid[0] % 100;
  EXPECT_GE(index, 1);
  EXPECT_LE(index, 4);
  EXPECT_EQ(amount, index == 3 ? 10 : index == 4 ? 7 : 15);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);  // the box takes the hero off the road
  EXPECT_TRUE(hero->overBonusRoad);
}

TEST_F(HeroPowerUpTest, TheHeadStartLocksUnderARoofButNotUnderPickups) {
  struct Case {
    const char* layer;  // of the object overhead; none when empty
    bool startAllowed;
    bool expected;
  };
  // The rows cover three outcomes: open sky unlocks a locked head start, a Default-layer object
  // overhead leaves the lock as it was, whichever way that is, and a barrier overhead locks it.
  const Case cases[] = {{"", false, true}, {"Default", false, false}, {"Default", true, true},
                        {"RVX-Barrier", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    // The box is 1 high and centred at 8, so its underside is 7.5 above the ground.
    engine::GameObject* roof = c.layer[0] ? Box("Roof", {0, 8, 0}, {4, 1, 4}, c.layer) : nullptr;
    Modules::allowUseHoverbike = c.startAllowed;
    Step();
    collisions->CheckCeintBlock();
    EXPECT_EQ(Modules::allowUseHoverbike, c.expected);
    // Destroyed at once and not queued, so this roof cannot still be overhead in the next case.
    if (roof) Engine().DestroyImmediate(roof);
  }
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(HeroPowerUpTest, AGateLendsTheCameraForTwoSecondsAndIsThenRemoved) {
  auto gate = [&](float z) {
    engine::GameObject* segment = Engine().CreateObject("Segment");
    engine::GameObject* object = Pickup(game::TypeItems::nextGate, {0, 1, z});
    object->SetParentObject(segment, true);
    object->GetComponent<game::ItemInformation>()->pointFllow = Engine().CreateObject("Follow", object);
    return object;
  };
  engine::GameObject* first = gate(0);
  Step(2);
  ASSERT_EQ(hero->itemCamera.Get(), first);
  EXPECT_EQ(first->Parent(), nullptr);  // detached from its segment
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(Modules::coinPlayer, 0);

  // A second gate before the first has given the camera back: the first is done with.
  StepSeconds(1);
  engine::GameObject* second = gate(0);
  // The reference turns false once the object is destroyed, whereas the plain pointer would
  // dangle, so only the reference is used after the next steps.
  engine::Ref<engine::GameObject> firstRef = first;
  Step(2);
  EXPECT_FALSE(firstRef);
  ASSERT_EQ(hero->itemCamera.Get(), second);
  engine::Ref<engine::GameObject> secondRef = second;
  // The second gate is now about 1.54 s old and the first would be about 2.58 s, so a timer left
  // from the first would already have removed the second. Another 0.6 s brings it to about 2.14 s,
  // past its two seconds.
  StepSeconds(1.5f);
  EXPECT_TRUE(secondRef);  // two seconds from the second gate, not the first
  StepSeconds(0.6f);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(hero->itemCamera);
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(HeroPowerUpTest, AJetpackHangsAtItsHeightWhileItsTimerPanelIsOpen) {
  BuildHud();
  powerUps->RunFunctionItem(game::TypeItems::jetpack, 0, false);
  // Stops short of the shortest duration of 5 s, so the flight must still be on and holding its
  // height.
  StepSeconds(4.5f);
  EXPECT_TRUE(Modules::useRocket);
  EXPECT_NEAR(heroObject->GetTransform().Position().y, hero->jumpRocketHeight, 0.01f);
  // Adds the time already flown to what remains, as the wait only counts from here on.
  const float flight = 4.5f + static_cast<float>(StepsWhileOn(Modules::useRocket)) * kDt;
  EXPECT_GE(flight, 5.0f);
  EXPECT_LE(flight, 10.0f + 0.3f + 0.5f);  // the panel's longest draw, its closing and the hold at the top
}

}  // namespace
}  // namespace plimbury_test
