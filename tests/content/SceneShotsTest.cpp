// Pictures through the real renderer of what the small behaviours show: the shutters between the
// loading screen and the game, the title star's twirl, the fitted play button and the speed lines
// of a flight. For a look by eye: runs only with PLIMBURY_SCENE_SHOTS set to a folder and a display
// (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PreferencesStore.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/LoadController.h"
#include "state/Modules.h"
#include "support/ShotServices.h"
#include "support/TempDir.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// One engine runs on through loading, menu, flight and results, so each picture depends on the
// state the steps before it left. Nothing compares pixels: the test checks that each moment is
// reached and its picture saved.
TEST(SceneShots, ShuttersStarPlayButtonAndSpeedLines) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_SCENE_SHOTS");
  // Skipping comes before the engine is built, so a run without the variable needs no display.
  if (!folder) GTEST_SKIP() << "set PLIMBURY_SCENE_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;

  ShotServices shotServices(3);
  engine::EngineServices& services = shotServices.services;
  engine::Engine engine(services);
  ASSERT_TRUE(game::app::AddEngineSystems(engine, game::app::EngineSetupOptions{.headless = false}));
  auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
  // Checks the condition before each step of 1/60 s and once more after the last, so one met on
  // the final step still counts. A limit of 30 s means at most 1800 steps.
  const auto stepUntil = [&](const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine.Step(1.0f / 60);
    }
    return done();
  };
  // The condition is never met, so the whole time is stepped: 1.5 s is 90 steps.
  const auto step = [&](float seconds) { stepUntil([] { return false; }, seconds); };
  const auto shot = [&](const char* name) { EXPECT_TRUE(renderer->SaveScreenshot(shots / name)) << name; };

  game::BootGame(engine);
  engine::GameObject* closing = nullptr;
  ASSERT_TRUE(stepUntil(
      [&] {
        engine::GameObject* object = engine.Find("LoadController", true);
        auto* loader = object ? object->GetComponent<game::LoadController>() : nullptr;
        closing = loader ? loader->effectPanel.Get() : nullptr;
        return closing && closing->ActiveSelf();
      },
      30));
  // The wait above ends as soon as the panel is active, so this delay lands the picture part way
  // through the closing.
  step(0.45f);
  shot("loading-shutter-closing.png");
  ASSERT_TRUE(stepUntil([&] { return engine.Scenes().ActiveScene() == game::kMainScene; }, 10));
  step(0.4f);
  shot("game-shutter-opening.png");

  engine::GameObject* star = Modules::containMainGame->FindDescendant("TitleStar");
  ASSERT_NE(star, nullptr);
  auto* twirl = star->GetComponent<engine::Animator>();
  // The twirl comes only now and then, so wait for its state rather than a fixed time.
  ASSERT_TRUE(stepUntil([&] { return twirl->IsInState("Twirl"); }, 8));
  step(0.35f);
  shot("menu-star-twirl.png");

  Modules::gameGuide = "NO";
  game::FindPageMainGame()->ClickPlayGame(true);
  // The power-up below is started only once the run is in play.
  ASSERT_TRUE(stepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 8));
  Modules::mainCharacter->GetComponent<game::HeroPowerUps>()->RunFunctionItem(game::TypeItems::jetpack, 0, false);
  step(1.6f);
  shot("flight-speed-lines.png");

  Modules::statusGame = game::StatusGame::over;
  Modules::HandleGameOver();
  step(1.5f);
  shot("results-play-en.png");
  Modules::indexLanguage = 1;
  // The results page is already open, so it is told to change its texts after the new index is
  // set.
  Modules::containAchievement->Find("MainCamera")->GetComponent<game::PageAchievement>()->ChangeAllLanguage();
  step(0.2f);
  shot("results-play-ru.png");
}

}  // namespace
}  // namespace plimbury_test
