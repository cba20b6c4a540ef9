// Pictures through the real renderer of a race's end: the win or lose text over the opponent's
// panel, then the result scene and box, in a left-to-right and a right-to-left language. For a look
// by eye: runs only with PLIMBURY_SCENE_SHOTS set to a folder and a display (Xvfb will do);
// PLIMBURY_SCENE_SHOTS_SIZE=WxH takes them at another window size.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "online/race/RaceOutcome.h"
#include "online/race/RunEffectViewEnemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/render/RenderSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/ShotServices.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// One language a process: the game's state belongs to the one engine it booted in.
class RaceResultShots : public ::testing::TestWithParam<std::tuple<const char*, int>> {
 protected:
  // Each language boots its own game in this process: none may find the last one's state.
  void SetUp() override { game::ResetModules(); }
  void TearDown() override { game::ResetModules(); }
};

TEST_P(RaceResultShots, WinThenLose) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_SCENE_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_SCENE_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;
  const char* language = std::get<0>(GetParam());
  const int palette = std::get<1>(GetParam());
  {
    ShotServices shotServices(7);
    engine::Settings settings;
    settings.Set("lang", language);
    shotServices.services.settings = &settings;
    engine::Engine engine(shotServices.services);
    game::app::EngineSetupOptions window{.headless = false};
    SceneShotSize(window.windowWidth, window.windowHeight);
    ASSERT_TRUE(game::app::AddEngineSystems(engine, window));
    auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
    const auto stepUntil = [&](const std::function<bool()>& done, float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (done()) return true;
        engine.Step(1.0f / 60);
      }
      return done();
    };
    const auto step = [&](float seconds) { stepUntil([] { return false; }, seconds); };
    const auto shot = [&](const std::string& name) {
      EXPECT_TRUE(renderer->SaveScreenshot(shots / (name + "-" + language + ".png"))) << name;
    };

    game::BootGame(engine);
    ASSERT_TRUE(stepUntil([&] { return engine.Scenes().ActiveScene() == game::kMainScene; }, 30));
    step(1);
    game::PageMainGame* page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
    auto* effect = page->panelViewEnemy->GetComponent<game::RunEffectViewEnemy>();
    ASSERT_NE(effect, nullptr);
    Modules::gameGuide = "NO";
    // A third win (a milestone with its title and coins), then a loss, in the palette of the case.
    Modules::colorSafe = palette;
    const std::string tail = palette ? "-safe" : "";
    Modules::totalWin = 2;
    for (const bool win : {true, false}) {
      page->ClickPlayGame(false);
      ASSERT_TRUE(stepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 8));
      Modules::startViewOnline = true;
      effect->ResetView();
      step(1.2f);
      effect->StartView(game::RecordRaceResult(win));
      step(0.5f);
      shot((win ? "race-effect-win" : "race-effect-lose") + tail);
      ASSERT_TRUE(stepUntil([&] { return Modules::resultOnlineBox->ActiveSelf(); }, 4));
      step(0.8f);
      shot((win ? "race-result-win" : "race-result-lose") + tail);
      Modules::resultOnlineBox->SendMessage("ButtonOkayClick");
      ASSERT_TRUE(stepUntil([] { return Modules::statusGame == game::StatusGame::menu; }, 4));
      step(0.5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPalettes, RaceResultShots,
                         ::testing::Combine(::testing::Values("EN", "SA"), ::testing::Values(0, 1)));

}  // namespace
}  // namespace plimbury_test
