// Pictures through the real renderer of the cast: every hero on the menu and in a line-up, and a
// few boards ridden in a run. For a look by eye: runs only with PLIMBURY_SCENE_SHOTS set to a folder
// and a display (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/hero/SaleBadge.h"
#include "platform/core/Engine.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSystem.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"
#include "support/ShotServices.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// One engine serves three stages in turn: single heroes on the menu, line-ups built from the
// templates, and boards ridden in runs. They share the static state in Modules, so a stage that
// changes the hero or board writes the code there first and then calls ResetGame on the page.
TEST(CastShots, EveryHeroOnTheMenuAndBoardsRidden) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_SCENE_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_SCENE_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;

  ShotServices shotServices(5);
  engine::Engine engine(shotServices.services);
  game::app::EngineSetupOptions window{.headless = false};
  // Fills in the window size through its arguments, so it has to come before AddEngineSystems is
  // given the options.
  SceneShotSize(window.windowWidth, window.windowHeight);
  ASSERT_TRUE(game::app::AddEngineSystems(engine, window));
  auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
  // Time here is counted in fixed steps of a sixtieth, not by the clock: 8 seconds are at most 480
  // steps. The condition is tested before each step and once more after the last, so one that
  // comes true on the final step still counts.
  const auto stepUntil = [&](const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine.Step(1.0f / 60);
    }
    return done();
  };
  // The condition is never true, so the full time is spent: 0.5 seconds are 30 steps.
  const auto step = [&](float seconds) { stepUntil([] { return false; }, seconds); };
  const auto shot = [&](const std::string& name) { EXPECT_TRUE(renderer->SaveScreenshot(shots / name)) << name; };

  EXPECT_TRUE(engine::render::WritePng(shots / "cast-sale-badge.png", *game::hero::SaleBadge()));
  game::BootGame(engine);
  ASSERT_TRUE(stepUntil([&] { return engine.Scenes().ActiveScene() == game::kMainScene; }, 30));
  step(1);
  game::PageMainGame* page = game::FindPageMainGame();
  ASSERT_NE(page, nullptr);
  Modules::totalSkis = 3;  // so the menu hero carries his board

  for (const game::ObjectRef& ref : Modules::listHeroUse) {
    const std::string code = ref->GetComponent<game::HeroController>()->idHero;
    // The code must be in place before ResetGame, which puts the hero on the menu; the steps after
    // it let him settle before the picture.
    Modules::codeHeroUse = code;
    page->ResetGame();
    step(0.8f);
    shot("cast-hero-" + code + ".png");
  }

  // The whole cast side by side where the menu hero stands, to compare heights and shapes, then
  // every board stood up on its tail, deck to the camera.
  Modules::codeHeroUse = "001";
  page->ResetGame();
  step(0.3f);
  engine::GameObject* standing = Modules::mainCharacter.Get();
  ASSERT_NE(standing, nullptr);
  // This spot anchors both line-ups, so it is read before the menu hero is hidden to keep him out
  // of their pictures.
  const engine::Vector3 at = standing->GetTransform().Position();
  standing->SetActive(false);
  // Plain pointers that own nothing: each copy goes back through the engine's Destroy, and the
  // list is cleared so the boards' loop does not destroy the heroes a second time.
  std::vector<engine::GameObject*> shown;
  float x = -1.5f;
  for (const game::ObjectRef& ref : Modules::listHeroUse) {
    engine::GameObject* copy = engine.Instantiate(*ref, standing->Parent());
    // Switched on explicitly, so the picture does not depend on whether the template itself is
    // active.
    copy->SetActive(true);
    copy->GetTransform().SetPosition(at + engine::Vector3(x, 0, -2));
    copy->GetTransform().SetRotation(standing->GetTransform().Rotation());
    auto* hero = copy->GetComponent<game::HeroController>();
    hero->SetupShowMenu(2);
    hero->CallAniMenu(hero->aniIdleMenu, 1, true);
    shown.push_back(copy);
    x += 0.7f;
  }
  step(0.5f);
  shot("cast-lineup.png");
  for (engine::GameObject* copy : shown) engine.Destroy(copy);
  shown.clear();
  for (size_t i = 0; i < Modules::listSkisUse.size(); ++i) {
    engine::GameObject* copy = engine.Instantiate(*Modules::listSkisUse[i], standing->Parent());
    copy->SetActive(true);
    // Rows of five, with the whole-number division done before the cast. Board index 7 lands in
    // column 2, row 1, which is 0 across and 1.0 up from the anchor.
    const float column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
    copy->GetTransform().SetPosition(at + engine::Vector3(-2.2f + 1.1f * column, 2.8f - 1.8f * row, -4));
    copy->GetTransform().SetLocalEulerAngles({60, 0, 0});
    shown.push_back(copy);
  }
  step(0.2f);
  shot("cast-boards.png");
  for (engine::GameObject* copy : shown) engine.Destroy(copy);
  standing->SetActive(true);
  page->ResetGame();

  for (const char* board : {"003", "007", "010"}) {
    Modules::codeSkisUse = board;
    // The last digit of the board's code picks the rider: 003 goes to hero 005, 007 to hero 007,
    // and 010, which ends in 0, to hero 003.
    Modules::codeHeroUse = board[2] == '3' ? "005" : board[2] == '7' ? "007" : "003";
    Modules::gameGuide = "NO";
    Modules::totalSkis = 3;
    page->ResetGame();
    step(0.5f);
    page->ClickPlayGame(true);
    // The run does not have to start at once, so up to 8 seconds are allowed; if it never starts
    // the test stops here, as UseSkis is meant for a run.
    ASSERT_TRUE(stepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 8));
    step(0.5f);
    Modules::mainCharacter->GetComponent<game::HeroPowerUps>()->UseSkis();
    step(1.2f);
    shot(std::string("cast-board-") + board + ".png");
    // Ends the run by hand, with the status set before the handler is called, and gives it 1.5
    // seconds before the next board resets the page.
    Modules::statusGame = game::StatusGame::over;
    Modules::HandleGameOver();
    step(1.5f);
  }
}

}  // namespace
}  // namespace plimbury_test
