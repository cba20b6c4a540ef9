// The real scenes wire every hook the game code calls. A hook that only a test sets is a stub the
// player never sees work, so each one is checked here on the booted game, not on a fixture.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "platform/core/Engine.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "services/ADSController.h"
#include "state/LoadController.h"
#include "state/Modules.h"
#include "state/RunHooks.h"
#include "support/GameHarness.h"
#include "track/TerrainController.h"
#include "ui/boxes/CooldownReward.h"
#include "ui/hud/HudHeroCalls.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

// Hooks that no content wires yet, each with the work that will wire it. Wiring one makes this test
// fail until its name is deleted here, so the list only ever shrinks and the test grows strict.
const std::set<std::string> kKnownGaps = {
    // Services (social network, adverts): until they exist the buttons that need them stay hidden or
    // cannot be pressed.
};

struct Hook {
  std::string name;
  bool wired;
};

template <class T>
T* FirstInScene(engine::Engine& engine) {
  for (const auto& root : engine.Roots())
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

void AddHeroHooks(std::vector<Hook>& hooks, const std::string& who, const engine::GameObject* object) {
  const auto* hero = object ? object->GetComponent<game::HeroController>() : nullptr;
  const auto* powerUps = object ? object->GetComponent<game::HeroPowerUps>() : nullptr;
  ASSERT_NE(hero, nullptr) << who;
  ASSERT_NE(powerUps, nullptr) << who;
  hooks.push_back({"HeroController.hooks.itemTimerRunning", bool(hero->hooks.itemTimerRunning)});
  hooks.push_back({"HeroController.hooks.enemyLeft", bool(hero->hooks.enemyLeft)});
  hooks.push_back({"HeroController.hooks.showGuideText", bool(hero->hooks.showGuideText)});
  hooks.push_back({"HeroController.hooks.crashFlash", bool(hero->hooks.crashFlash)});
  hooks.push_back({"HeroPowerUps.goalHooks.bonusMissionsChallenge", bool(powerUps->goalHooks.bonusMissionsChallenge)});
  hooks.push_back({"HeroPowerUps.goalHooks.updateValueMissions", bool(powerUps->goalHooks.updateValueMissions)});
  hooks.push_back({"HeroPowerUps.goalHooks.updateValueChallenge", bool(powerUps->goalHooks.updateValueChallenge)});
}

void ExpectWired(const std::vector<Hook>& hooks, const std::string& where) {
  for (const Hook& hook : hooks) {
    if (kKnownGaps.count(hook.name)) {
      EXPECT_FALSE(hook.wired) << where << ": " << hook.name
                               << " is wired now; delete it from kKnownGaps so the test keeps it wired";
    } else {
      EXPECT_TRUE(hook.wired) << where << ": " << hook.name << " is called by the game and not wired";
    }
  }
}

TEST(MainSceneWiring, EveryHookTheGameCallsIsWiredByTheScenes) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kFirstScene));
  // The loading screen reads the pool's progress through its hook.
  auto* loader = harness.FindComponent<game::LoadController>("LoadController");
  ASSERT_NE(loader, nullptr);
  ExpectWired({{"LoadController.readPoolProgress", bool(loader->readPoolProgress)}}, "loading scene");

  ASSERT_TRUE(harness.WaitForScene("MainGame"));
  harness.StepSeconds(1);
  engine::Engine& engine = harness.Engine();

  std::vector<Hook> hooks = {
      {"RunHooks.restartOpponents", bool(game::RunHooks::restartOpponents)},
      {"RunHooks.restartHero", bool(game::RunHooks::restartHero)},
      {"RunHooks.clearItemsAround", bool(game::RunHooks::clearItemsAround)},
      {"RunHooks.restartChaser", bool(game::RunHooks::restartChaser)},
      {"RunHooks.heroRunsAgain", bool(game::RunHooks::heroRunsAgain)},
      {"RunHooks.readTrackPoint", bool(game::RunHooks::readTrackPoint)},
      {"HudHeroCalls.runFunctionItem", bool(game::HudHeroCalls::runFunctionItem)},
  };
  auto* track = FirstInScene<game::TerrainController>(engine);
  ASSERT_NE(track, nullptr);
  hooks.push_back({"TerrainController.groundNearOfHero", bool(track->groundNearOfHero)});
  hooks.push_back({"TerrainController.showBonusRoadBanner", bool(track->showBonusRoadBanner)});
  hooks.push_back({"TerrainController.fetchPicture", bool(track->fetchPicture)});
  auto* page = FirstInScene<game::PageMainGame>(engine);
  ASSERT_NE(page, nullptr);
  hooks.push_back({"PageMainGame.fetchPicture", bool(page->fetchPicture)});
  hooks.push_back({"PageMainGame.recorder", page->recorder.Available()});
  auto* results = FirstInScene<game::PageAchievement>(engine);
  ASSERT_NE(results, nullptr);
  hooks.push_back({"PageAchievement.fbLink", bool(results->fbLink.logIn)});
  hooks.push_back({"PageAchievement.requestRewardBasedVideo", bool(results->requestRewardBasedVideo)});
  for (const game::ObjectRef* box : {&page->getKeysBox, &page->getSkisBox}) {
    auto* reward = box->Get() ? box->Get()->GetComponent<game::CooldownReward>() : nullptr;
    ASSERT_NE(reward, nullptr);
    hooks.push_back({reward->TypeName() + std::string(".requestRewardBasedVideo"), bool(reward->requestRewardBasedVideo)});
  }
  // The adverts controller has a network to load from.
  ASSERT_NE(game::ADSController::Instance, nullptr);
  hooks.push_back({"ADSController.network", game::ADSController::Instance->Network() != nullptr});
  ExpectWired(hooks, "main scene");

  // Every hero template, and the hero the page made from one, carries the hero's hooks.
  ASSERT_FALSE(game::Modules::listHeroUse.empty());
  for (const game::ObjectRef& hero : game::Modules::listHeroUse) {
    std::vector<Hook> heroHooks;
    AddHeroHooks(heroHooks, "a hero template", hero.Get());
    ExpectWired(heroHooks, hero ? hero->Path() : "a hero template");
  }
  std::vector<Hook> runningHero;
  AddHeroHooks(runningHero, "the running hero", game::Modules::mainCharacter.Get());
  ExpectWired(runningHero, "the running hero");
}

}  // namespace
}  // namespace plimbury_test
