// Every phase a run can be put in, then left alone: it leaves by itself, waits on its page for the
// player, or (a phase that nothing leaves) the watchdog ends the run with its error line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

constexpr const char* kStuckLine = "the run was stuck for";

enum class Leaves { byItself, throughItsPage, byTheWatchdog };

struct PhaseCase {
  const char* name;
  StatusGame phase;  // the phase the setup puts the run in
  Leaves leaves;
  std::function<void(GameHarness&)> enter;
};

game::HeroController* Hero() {
  return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<game::HeroController>() : nullptr;
}
void GiveItem(game::TypeItems item) { Modules::mainCharacter->GetComponent<game::HeroPowerUps>()->RunFunctionItem(item, 0, false); }
void Crash() { Modules::mainCharacter->GetComponent<game::HeroCollisions>()->ColliderWithBarrier(game::TypeFalling::front); }

bool PageShown() {
  for (const game::ObjectRef* page : {&Modules::containHeroConstruct, &Modules::containAchievement,
                                      &Modules::containShopItem, &Modules::containHighScore, &Modules::containOpenBox})
    if (*page && (*page)->ActiveInHierarchy()) return true;
  return false;
}

class PhasesLeftAlone : public ::testing::TestWithParam<PhaseCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness_.WaitForScene(game::kMainScene, 30));
    harness_.StepSeconds(1);
    // A player past the tutorial and the first-run gift, which both wait for the player.
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    harness_.Engine().GetSystem<engine::input::InputSystem>()->Tap(240, 400);
    ASSERT_TRUE(harness_.StepUntil([] { return Modules::statusGame == StatusGame::play; }, 10));
    harness_.StepSeconds(0.5f);
    ASSERT_NE(Hero(), nullptr);
  }

  int StuckLines() const {
    int count = 0;
    for (const std::string& line : log_.Lines(engine::LogLevel::Error)) count += line.find(kStuckLine) != std::string::npos;
    return count;
  }

  GameHarness harness_;
  plimbury_test::LogCapture log_;
};

TEST_P(PhasesLeftAlone, LeavesByItselfOrItsPageOrTheWatchdogEndsIt) {
  const PhaseCase& c = GetParam();
  c.enter(harness_);
  harness_.StepFrames(1);
  ASSERT_EQ(game::StatusGameName(Modules::statusGame), std::string(game::StatusGameName(c.phase)));

  switch (c.leaves) {
    case Leaves::byItself: {
      const bool left = harness_.StepUntil([&] { return Modules::statusGame != c.phase || PageShown(); }, 60);
      EXPECT_TRUE(left) << "still in " << game::StatusGameName(c.phase) << " after a minute";
      // Whatever follows goes on by itself too, up to a page that waits for the player.
      EXPECT_TRUE(harness_.StepUntil(PageShown, 120)) << "ended in " << game::StatusGameName(Modules::statusGame);
      EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
      break;
    }
    case Leaves::throughItsPage: {
      harness_.StepSeconds(40);
      EXPECT_TRUE(PageShown()) << "a page waits for the player";
      EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
      game::PageMainGame* main = game::FindPageMainGame();
      ASSERT_NE(main, nullptr);
      main->ResetGame();  // what each page's way home ends in
      harness_.StepFrames(2);
      EXPECT_FALSE(PageShown());
      EXPECT_EQ(Modules::statusGame, StatusGame::menu);
      break;
    }
    case Leaves::byTheWatchdog: {
      plimbury_test::ExpectErrors expected{kStuckLine};
      EXPECT_TRUE(harness_.StepUntil(PageShown, 40)) << "the watchdog did not end the run";
      const std::vector<std::string> errors = log_.Lines(engine::LogLevel::Error);
      EXPECT_EQ(StuckLines(), 1) << "one error line";
      EXPECT_EQ(errors.size(), 1u);
      if (!errors.empty()) {
        EXPECT_NE(errors.front().find(std::string("phase ") + game::StatusGameName(c.phase)), std::string::npos)
            << errors.front();
        EXPECT_NE(errors.front().find("hero "), std::string::npos) << errors.front();
      }
      EXPECT_EQ(game::Stats().crashesByKind[game::kStuckCrashKind], 1);
      break;
    }
  }
}

const PhaseCase kCases[] = {
    {"play", StatusGame::play, Leaves::byItself, [](GameHarness&) {}},
    {"bonusEffect", StatusGame::bonusEffect, Leaves::byItself, [](GameHarness&) { GiveItem(game::TypeItems::roadBonus); }},
    {"flyScene", StatusGame::flyScene, Leaves::byItself, [](GameHarness&) { GiveItem(game::TypeItems::balloon); }},
    {"flySceneTakenInMidAir", StatusGame::flyScene, Leaves::byItself,
     [](GameHarness& harness) {
       // Taken on the way down from a jump, while the landing is awaited.
       Hero()->JumpHero();
       ASSERT_TRUE(harness.StepUntil([] { return Hero()->checkFalling; }, 3));
       GiveItem(game::TypeItems::balloon);
     }},
    {"over", StatusGame::over, Leaves::byItself, [](GameHarness&) { Crash(); }},
    {"continueOffer", StatusGame::over, Leaves::byItself,
     [](GameHarness& harness) {
       Modules::totalKey = 50;
       Crash();
       ASSERT_TRUE(harness.StepUntil([] { return Modules::mesSaveMeBox && Modules::mesSaveMeBox->ActiveSelf(); }, 5));
     }},
    {"pages", StatusGame::over, Leaves::throughItsPage,
     [](GameHarness&) {
       Modules::statusGame = StatusGame::over;
       Modules::HandleGameOver();
     }},
    // A phase with nothing under way to leave it: the watchdog's case.
    {"flySceneWithoutABalloon", StatusGame::flyScene, Leaves::byTheWatchdog,
     [](GameHarness&) { Modules::statusGame = StatusGame::flyScene; }},
};

INSTANTIATE_TEST_SUITE_P(Phases, PhasesLeftAlone, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PhaseCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace plimbury_test
