// Pictures of the high-score and mystery-box pages through the real renderer, for a look by eye.
// Runs only with PLIMBURY_PAGE_SHOTS set to a folder and a display (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/pages/HighScorePage.h"
#include "content/pages/MysteryBoxPage.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "state/LangText.h"
#include "state/Modules.h"
#include "support/ShotServices.h"
#include "support/TempDir.h"
#include "ui/pages/PageOpenMysteryBox.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Boots the game with a real renderer, ends a run with a new best and two boxes, and saves a
// picture at chosen moments of the pages that follow, then one of each prize in English and
// Japanese. It checks that the files were written, not how they look. The engine lives in an inner
// block and is stepped by hand at 60 frames a second; the store is closed and the global state
// reset only after that block has ended.
TEST(PagesScreenshot, HighScoreAndMysteryBoxPages) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_PAGE_SHOTS");
  // GTEST_SKIP returns from the test, so without a folder no engine is set up.
  if (!folder) GTEST_SKIP() << "set PLIMBURY_PAGE_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;

  // Declared outside the inner block so that the services outlive the engine built on them.
  ShotServices shotServices;
  engine::EngineServices& services = shotServices.services;
  {
    engine::Engine engine(services);
    ASSERT_TRUE(game::app::AddEngineSystems(engine, game::app::EngineSetupOptions{.headless = false}));
    auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
    game::BootGame(engine);
    auto step = [&](float seconds) {
      // Seconds become whole frames, the rest cut off: 0.05 s is 3 frames.
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.0f / 60);
    };
    // Waits at most 1200 frames, 20 s of game time; the assertion below then reports a scene that
    // never came.
    for (int i = 0; i < 1200 && engine.Scenes().ActiveScene() != game::kMainScene; ++i) engine.Step(1.0f / 60);
    ASSERT_EQ(engine.Scenes().ActiveScene(), game::kMainScene);
    step(0.5f);
    auto tap = [&](const char* root, const char* canvas) {
      std::string path = std::string(root) + "/MainCamera/" + canvas + "/ButtonTapContinue";
      engine.Find(path, true)->GetComponent<engine::ui::Button>()->Click();
      step(0.05f);
    };

    Modules::statusGame = game::StatusGame::over;
    Modules::scorePlayer = 12840;
    Modules::totalMysteryBox = 2;
    Modules::HandleGameOver();
    step(1.2f);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / "highscore-walking.png"));
    step(4);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / "highscore-en.png"));

    tap(game::kPageHighScore, game::kHighScoreCanvas);
    step(0.8f);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / "box-closed-en.png"));
    tap(game::kPageOpenBox, game::kMysteryBoxCanvas);
    // With the 0.05 s inside tap, the picture is taken about 0.2 s after the opening, before the
    // box goes at 0.4 s.
    step(0.15f);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / "box-opening.png"));
    step(1.2f);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / "box-prize-en.png"));

    // Every prize once, in a language with its own fonts.
    auto* boxes = engine.Find(std::string(game::kPageOpenBox) + "/MainCamera", true)
                      ->GetComponent<game::PageOpenMysteryBox>();
    // Indexed by the numeric value of PrizeKind, so the order must follow that enum and the list
    // must cover kPrizeKinds.
    const char* names[] = {"coins", "keys", "hoverboards", "headstarts", "scoreboosters"};
    for (int language : {game::kLangEnglish, game::kLangJapanese}) {
      Modules::indexLanguage = language;
      for (int kind = 0; kind < game::kPrizeKinds; ++kind) {
        // Called directly, so the pictures need no boxes to open.
        boxes->ShowPrize(static_cast<game::PrizeKind>(kind));
        step(0.7f);
        std::string name = std::string("prize-") + names[kind] + (language == game::kLangEnglish ? "-en" : "-jp") + ".png";
        EXPECT_TRUE(renderer->SaveScreenshot(shots / name));
      }
    }
  }
  // Statics outlive the engine, and a later test in the same process would otherwise start from
  // this run's score, boxes and language.
  shotServices.CloseStore();
  game::ResetGameState();
  game::app::ResetEngineGlobals();
}

}  // namespace
}  // namespace plimbury_test
