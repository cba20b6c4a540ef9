// Pick-ups and obstacles decide at their start whether they appear, then live until the hero has
// left them behind; coins show only once the hero comes close.
#include "ItemsFixture.h"
#include "runner/obstacles/BarrierController.h"

namespace plimbury_test {
namespace {

using engine::Vector3;
using game::Modules;
using game::StatusGame;

// The two bonusEffect rows differ only in useBonus, which separates running on the bonus road from
// dropping off it. The live value is expected of both the active state and startNow.
struct PhaseCase {
  const char* name;
  StatusGame status;
  bool useBonus;
  float depth;  // of the pick-up; the obstacle's near end is placed there too
  bool live;
};

class ItemStartTest : public ItemsTest {
 protected:
  // The position is the middle of the obstacle, so its near end lies half the length closer to the
  // hero: z 60 with length 20 starts at 50. CallStart is left to the test, which can set further
  // fields first.
  game::BarrierController* Barrier(const Vector3& position, float length, float speedMove = 0) {
    engine::GameObject* root = Engine().CreateObject("Barrier");
    root->GetTransform().SetPosition(position);
    auto* barrier = root->AddComponent<game::BarrierController>();
    barrier->lengthBarrier = length;
    barrier->speedMove = speedMove;
    return barrier;
  }
};

TEST_F(ItemStartTest, ThePhaseDecidesWhatAppearsAndHowFarAhead) {
  // Depths 30 and 31 pin the take-off limit from both sides: 30 is still left out, 31 appears. In
  // play a depth of 5 is enough, while over and stop refuse even 80.
  const PhaseCase cases[] = {
      {"play, close", StatusGame::play, false, 5, true},
      {"menu, within take-off", StatusGame::menu, false, 30, false},
      {"menu, beyond take-off", StatusGame::menu, false, 31, true},
      {"start, within take-off", StatusGame::start, false, 10, false},
      {"balloon flight, beyond", StatusGame::flyScene, false, 40, true},
      {"bonus road running", StatusGame::bonusEffect, true, 5, true},
      {"dropping from the bonus road", StatusGame::bonusEffect, false, 5, false},
      {"over", StatusGame::over, false, 80, false},
      {"stop", StatusGame::stop, false, 80, false},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Modules::statusGame = c.status;
    Modules::useBonus = c.useBonus;
    game::ItemInformation* item = Item(game::TypeItems::magnet, {0, 0, c.depth});
    item->CallStart();
    EXPECT_EQ(item->Owner().ActiveSelf(), c.live);
    EXPECT_EQ(item->startNow, c.live);
    // With length 20 the near end is depth + 10 - 10, which is the pick-up's own depth, so one
    // expected value serves both.
    game::BarrierController* barrier = Barrier({0, 0, c.depth + 10}, 20);
    barrier->CallStart();
    EXPECT_EQ(barrier->Owner().ActiveSelf(), c.live);
    EXPECT_EQ(barrier->startNow, c.live);
  }
}

TEST_F(ItemStartTest, TutorialAndFlightsLeaveOutWhatCannotBeReached) {
  Modules::gameGuide = "YES";
  // At 60 these are well beyond the take-off limit, so it is the tutorial setting that keeps them
  // out.
  game::ItemInformation* tutorialItem = Item(game::TypeItems::key, {0, 0, 60});
  tutorialItem->CallStart();
  game::BarrierController* tutorialBarrier = Barrier({0, 0, 60}, 20);
  tutorialBarrier->CallStart();
  EXPECT_FALSE(tutorialItem->Owner().ActiveSelf());
  EXPECT_FALSE(tutorialBarrier->Owner().ActiveSelf());

  Modules::gameGuide = "NO";
  Modules::useRocket = true;
  game::ItemInformation* ground = Item(game::TypeItems::key, {0, 0, 60});
  game::ItemInformation* air = Item(game::TypeItems::key, {0, 27, 60});
  // Set by hand, as the flag marks an air item; the height of 27 is just its position.
  air->heightItem = true;
  // The obstacles differ in lane and in length, 3 against 30; during a flight the short one is
  // left out and the long one stays.
  game::BarrierController* low = Barrier({0, 0, 60}, 3);
  game::BarrierController* train = Barrier({5, 0, 60}, 30);
  for (auto* item : {ground, air}) item->CallStart();
  for (auto* barrier : {low, train}) barrier->CallStart();
  EXPECT_FALSE(ground->Owner().ActiveSelf());
  EXPECT_TRUE(air->Owner().ActiveSelf());
  EXPECT_FALSE(low->Owner().ActiveSelf());
  EXPECT_TRUE(train->Owner().ActiveSelf());
}

TEST_F(ItemStartTest, AnItemThatDoesNotAppearShowsAndStartsItsAlternative) {
  // A pick-up replaced by a row of coins, an obstacle replaced by another obstacle.
  game::ItemInformation* item = Item(game::TypeItems::magnet, {0, 0, 40});
  // Created inactive, so the checks below show that the pick-up's own start switched the row on.
  engine::GameObject* row = Engine().CreateObject("Row", nullptr, false);
  engine::GameObject* first = Coin({0, 1, 39}, row);
  engine::GameObject* second = Coin({0, 1, 41}, row);
  // A chance of 0 makes the outcome certain, so the alternative is taken on every run.
  item->percentShow = 0;
  item->objectOther = row;
  item->CallStart();
  EXPECT_FALSE(item->Owner().ActiveSelf());
  EXPECT_TRUE(row->ActiveSelf());
  // Starting the row has to reach each coin in it, yet started is not the same as shown: the model
  // waits for the hero to come close.
  for (engine::GameObject* coin : {first, second}) {
    EXPECT_TRUE(coin->GetComponent<game::ItemInformation>()->startNow);
    EXPECT_FALSE(Shown(coin)) << "coins of the row wait to be revealed";
  }

  game::BarrierController* barrier = Barrier({0, 0, 60}, 10);
  game::BarrierController* other = Barrier({5, 0, 60}, 10);
  // Hidden first, so that being active afterwards can only come from the first obstacle's start.
  other->Owner().SetActive(false);
  barrier->percentShow = 0;
  barrier->objectOther = &other->Owner();
  barrier->CallStart();
  EXPECT_FALSE(barrier->Owner().ActiveSelf());
  EXPECT_TRUE(other->Owner().ActiveSelf());
  EXPECT_TRUE(other->startNow);
}

TEST_F(ItemStartTest, CoinsAreRevealedCloseAheadAndPickUpsHiddenOnceBehind) {
  // Half a unit beyond the reveal range of 50. The coin is later moved to exactly 50, where it
  // must show, so the limit itself counts as in range.
  engine::GameObject* ahead = Coin({0, 1, 50.5f});
  engine::GameObject* passed = Coin({0, 1, -1});
  game::ItemInformation* key = Item(game::TypeItems::key, {5, 0, 0});
  for (engine::GameObject* coin : {ahead, passed}) coin->GetComponent<game::ItemInformation>()->CallStart();
  key->CallStart();
  Step();
  EXPECT_FALSE(Shown(ahead)) << "beyond rangeShowCoin";
  ahead->GetTransform().SetPosition({0, 1, 50});
  Step();
  EXPECT_TRUE(Shown(ahead));
  EXPECT_FALSE(Shown(passed)) << "a coin behind the hero is never revealed";

  // The sparkle plays on a coin that appears.
  bool sparkling = false;
  // Sparkles come from a pool and are recognised by their parent being the coin. An entry may be
  // empty, hence the test before its parent is read.
  for (const game::ObjectRef& sparkle : pool->listParCoins)
    sparkling = sparkling || (sparkle && sparkle->Parent() == ahead);
  EXPECT_TRUE(sparkling);

  // A key spins until it lies rangeHireBack behind the hero.
  Step(10);
  // Twelve frames have run since the start (1 + 1 + 10), and 50 degrees a second for 12 x 0.02 s
  // gives 12 degrees.
  EXPECT_NEAR(key->meshShow->GetTransform().LocalEulerAngles().y, 50 * 0.02f * 12, 0.05f);
  // Just inside the limit: at -9.9 the key stays, at exactly -10 it is hidden.
  key->Owner().GetTransform().SetPosition({5, 0, -9.9f});
  Step();
  EXPECT_TRUE(key->Owner().ActiveSelf());
  key->Owner().GetTransform().SetPosition({5, 0, -10});
  Step();
  EXPECT_FALSE(key->Owner().ActiveSelf());
  // Resetting must clear the 12 or so degrees of spin, so that a reused key starts unturned; the
  // quaternion compared is the identity, with w first.
  key->ResetItem();
  EXPECT_EQ(key->meshShow->GetTransform().LocalRotation(), engine::Quaternion(1, 0, 0, 0));
}

TEST_F(ItemStartTest, FlightsRevealOnlyTheAirCoins) {
  Modules::useRocket = true;
  engine::GameObject* air = Coin({0, 27, 20});
  air->GetComponent<game::ItemInformation>()->heightItem = true;
  engine::GameObject* ground = Coin({5, 1, 20});
  // The started state is set by hand, because CallStart during a rocket flight leaves out ground
  // items, and this test needs a ground coin that is started but not yet revealed.
  for (engine::GameObject* coin : {air, ground}) coin->GetComponent<game::ItemInformation>()->checkShowItems = true;
  for (engine::GameObject* coin : {air, ground}) coin->GetComponent<game::ItemInformation>()->startNow = true;
  for (engine::GameObject* coin : {air, ground}) coin->GetChild(0)->SetActive(false);
  Step();
  EXPECT_TRUE(Shown(air));
  EXPECT_FALSE(Shown(ground));
  // Ending the flight is enough: at depth 20 the ground coin is already within range and shows on
  // the next frame, with no new start.
  Modules::useRocket = false;
  Step();
  EXPECT_TRUE(Shown(ground));
}

TEST_F(ItemStartTest, MovingObstaclesComeOnOnlyWithinRangeAndHideBehindTheHero) {
  Modules::speedGame = 1;
  // Length 20 puts the near end at 120 - 10 = 110. Moving the middle to 110 brings the near end to
  // 100, where the obstacle begins to move.
  game::BarrierController* train = Barrier({0, 0, 120}, 20, -0.5f);
  train->farMoreHide = 5;
  train->CallStart();
  Step();
  EXPECT_FLOAT_EQ(train->Owner().GetTransform().Position().z, 120) << "near end 110 is beyond rangeRunObj";
  train->Owner().GetTransform().SetPosition({0, 0, 110});
  Step(2);
  EXPECT_NEAR(train->Owner().GetTransform().Position().z, 109, 1e-4f) << "0.5 x speed per step, twice";

  Modules::statusGame = StatusGame::over;
  Step(3);
  EXPECT_NEAR(train->Owner().GetTransform().Position().z, 109, 1e-4f) << "nothing moves outside play";
  Modules::statusGame = StatusGame::play;
  // Stopped so that it stays where it is put. At 0.5 a step, the obstacle placed at -24.9 would
  // reach -25.4 and cross the limit within the frame.
  train->speedMove = 0;
  // Hidden once its far end lies rangeHireBack + farMoreHide behind: near end <= -20 - 10 - 5.
  train->Owner().GetTransform().SetPosition({0, 0, -24.9f});
  Step();
  EXPECT_TRUE(train->Owner().ActiveSelf());
  // The near end is now -25 - 10 = -35, exactly the limit; at -24.9 it was -34.9 and the obstacle
  // stayed.
  train->Owner().GetTransform().SetPosition({0, 0, -25});
  Step();
  EXPECT_FALSE(train->Owner().ActiveSelf());
}

TEST_F(ItemStartTest, TheHornIsCheckedOnceAndOnlyForTheHerosLaneAndHeight) {
  for (bool sameLane : {true, false}) {
    SCOPED_TRACE(sameLane ? "same lane" : "two lanes over");
    // The near end starts at 71 - 10 = 61, one short of the check, and moving the middle to 70
    // brings it to 60, where the check runs.
    game::BarrierController* train = Barrier({sameLane ? 0.0f : 10.0f, 0, 71}, 20);
    engine::GameObject* lights = Engine().CreateObject("Lights", &train->Owner());
    train->listLights = lights;
    train->audioHorn = game::sound::GameSounds::Get().horn;
    train->CallStart();
    // The lights were created active, so it is the start that turns them off.
    EXPECT_FALSE(lights->ActiveSelf());
    // The play count carries on across both passes, so each pass compares against its own starting
    // value.
    const uint64_t playsBefore = audio->PlayCount();
    Step();
    EXPECT_FALSE(train->statusPlay);
    // Keeps the x it had, so that the lane under test does not change with the move.
    train->Owner().GetTransform().SetPosition({train->Owner().GetTransform().Position().x, 0, 70});
    Step();
    // Set in both passes: it records that the check has been made, not that the horn sounded. This
    // is what keeps the five further frames from sounding it again.
    EXPECT_TRUE(train->statusPlay);
    EXPECT_EQ(lights->ActiveSelf(), sameLane);
    EXPECT_EQ(audio->PlayCount() - playsBefore, sameLane ? 1u : 0u);
    Step(5);
    EXPECT_EQ(audio->PlayCount() - playsBefore, sameLane ? 1u : 0u) << "once per start";
    // Removed so that the first pass's train plays no part in the second pass's count.
    Engine().Destroy(&train->Owner());
  }
}

}  // namespace
}  // namespace plimbury_test
