// Pictures of the goal boxes, the run's goal strips with letters on the track and the reward panel
// through the real renderer, at a small and a large phone size in three scripts, for a look by
// eye. Runs only with PLIMBURY_GOAL_SHOTS set to a folder and a display (Xvfb will do).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "app/Autoplay.h"
#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "goals/GoalDialog.h"
#include "goals/GoalRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/render/RenderSystem.h"
#include "runner/items/ItemInformation.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/ShotGame.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

void ShootGoals(const std::filesystem::path& shots, int width, int height, const char* code) {
  {
    ShotGame window(shots, width, height, code, 5);
    ASSERT_TRUE(window.Booted());
    engine::Engine& engine = window.Engine();
    const auto step = [&](float seconds) { window.Step(seconds); };
    const auto shot = [&](const char* name) { window.Shot(name); };
    step(2);
    game::PageMainGame* page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);

    // The boxes: the mission one empty, then both with a goal taken.
    page->ButtonMissionsClick();
    step(0.8f);
    shot("missions-empty");
    page->missionsBox->SetActive(false);
    Modules::dataMissionsUse = "s;Stars;1;8;0;1550";
    Modules::dataChallengeUse = "s;Run;RUN;1;3,6";
    page->ResetGame();
    step(0.5f);
    page->ButtonMissionsClick();
    step(0.8f);
    shot("missions");
    page->missionsBox->SetActive(false);
    page->ButtonChallengeClick();
    step(0.8f);
    shot("challenge");
    page->challengeBox->SetActive(false);
    step(0.2f);

    // A run: the strips and a letter on the track, then the reward.
    Modules::gameGuide = "NO";
    page->ClickPlayGame(true);
    for (int i = 0; i < 600 && Modules::statusGame != game::StatusGame::play; ++i) engine.Step(1.0f / 60);
    Modules::runItemMissions = 5;
    Modules::listTextColect = {"R"};
    page->ShowMissionsChallenge();
    step(1.2f);
    shot("run-letters");
    // A letter on the track, close ahead of the hero, while the bot keeps the run going.
    game::app::Autoplay bot;
    for (int i = 0; i < 60 * 40; ++i) {
      bot.Frame(engine);
      engine.Step(1.0f / 60);
      std::vector<game::ItemInformation*> items;
      for (const auto& root : engine.Roots()) root->GetComponentsInChildren(items);
      const bool near = std::any_of(items.begin(), items.end(), [](const game::ItemInformation* item) {
        const float z = item->GetTransform().Position().z;
        return item->typeItem == game::TypeItems::challenge && item->startNow && item->meshShow &&
               item->meshShow->ActiveInHierarchy() && z > 9 && z < 16;
      });
      if (near) break;
    }
    shot("run-letter-on-track");
    game::BonusMissionsChallenge(0, "", 1550);
    step(0.4f);
    shot("run-reward");
  }
  game::ResetGameState();
  game::app::ResetEngineGlobals();
}

TEST(GoalShots, BoxesStripsAndRewardAtTwoSizesInThreeScripts) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_GOAL_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_GOAL_SHOTS and run under a display";
  for (auto [width, height] : {std::pair{480, 800}, std::pair{1080, 1920}})
    for (const char* code : {"EN", "JP", "SA"}) ShootGoals(*folder, width, height, code);
}

}  // namespace
}  // namespace plimbury_test
