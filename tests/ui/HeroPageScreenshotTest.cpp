// Pictures of the character page through the real renderer: both tabs in English and Arabic in a
// small and a large portrait window, and every character and the first boards, for a look by eye. Runs only with PLIMBURY_PAGE_SHOTS set to a folder and a
// display (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/pages/ConstructHeroPage.h"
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
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Boots the whole game in a window of the given size, then drives the page through button clicks
// and handler calls, letting frames run before each picture. The engine lives in the inner block,
// so it is gone before the store is closed and the global state is reset below.
void ShootHeroPage(const std::filesystem::path& shots, int width, int height, bool everyItem) {
  ShotServices shotServices;
  // The services are held outside the inner block, so they outlive the engine that is built on
  // them.
  engine::EngineServices& services = shotServices.services;
  {
    engine::Engine engine(services);
    ASSERT_TRUE(game::app::AddEngineSystems(
        engine, game::app::EngineSetupOptions{.headless = false, .windowWidth = width, .windowHeight = height}));
    auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
    game::BootGame(engine);
    // Runs whole frames of 1/60 s and drops any fraction: step(0.05f) is 3 frames, step(1.5f) is
    // 90.
    auto step = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.0f / 60);
    };
    // Waits for the main scene by frames, at most 1200 of them (20 s of game time), so a boot that
    // hangs ends in a failed assertion rather than an endless loop.
    for (int i = 0; i < 1200 && engine.Scenes().ActiveScene() != game::kMainScene; ++i) engine.Step(1.0f / 60);
    ASSERT_EQ(engine.Scenes().ActiveScene(), game::kMainScene);
    step(0.5f);
    const std::string canvas = std::string(game::kPageHeroConstruct) + "/MainCamera/" + game::kHeroCanvas;
    // Clicks the button component directly, with no pointer input. A missing path fails the test
    // and skips the click, but the ASSERT returns from the lambda alone, so the pictures after it
    // are still taken.
    auto press = [&](const std::string& path) {
      engine::GameObject* object = engine.Find(path, true);
      ASSERT_NE(object, nullptr) << path;
      object->GetComponent<engine::ui::Button>()->Click();
      step(0.05f);
    };
    engine::GameObject* pageObject = engine.Find(std::string(game::kPageHeroConstruct) + "/MainCamera", true);
    ASSERT_NE(pageObject, nullptr);
    auto* page = pageObject->GetComponent<game::PageConstructHero>();
    ASSERT_NE(page, nullptr);
    // Fixed totals, so the pictures do not depend on what the boot loaded.
    Modules::totalCoin = 23450;
    Modules::totalScore = 18250;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (int language : {game::kLangEnglish, game::kLangArabic}) {
      // Set before OpenPage, so whatever the page reads while opening already sees the new
      // language.
      Modules::indexLanguage = language;
      // Gives names such as hero-characters-en-480x800.png, so neither the languages nor the sizes
      // overwrite one another.
      const std::string tag = (language == game::kLangEnglish ? "-en-" : "-ar-") + size + ".png";
      game::FindPageMainGame()->OpenPage(Modules::containHeroConstruct.Get());
      step(1.5f);
      EXPECT_TRUE(renderer->SaveScreenshot(shots / ("hero-characters" + tag)));
      press(canvas + "/TabRow/ButtonTabSkis");
      step(1.5f);
      EXPECT_TRUE(renderer->SaveScreenshot(shots / ("hero-boards" + tag)));
      // Leaves through the home button, so the next language begins with a new OpenPage and not on
      // the boards tab left open here.
      press(canvas + "/BottomButtons/ButtonGoHome");
      step(0.3f);
    }
    // Each character in turn, then the first three boards, previewed as a player would.
    Modules::indexLanguage = game::kLangEnglish;
    if (everyItem) {
    // The language loop ended by going home, so the page has to be opened again.
    game::FindPageMainGame()->OpenPage(Modules::containHeroConstruct.Get());
    step(1.5f);
    for (const game::ObjectRef& ref : Modules::listHeroUse) {
      const std::string code = ref->GetComponent<game::HeroController>()->idHero;
      page->ButtonHeroClick(code);
      step(0.6f);
      EXPECT_TRUE(renderer->SaveScreenshot(shots / ("hero-character-" + code + "-" + size + ".png")));
    }
    // One for sale, its price beside the coin, then refused.
    engine::GameObject* forSale = engine.Instantiate(*Modules::listHeroUse.front(), &engine.TemplateRoot());
    forSale->GetComponent<game::HeroController>()->idHero = "990";
    forSale->GetComponent<game::HeroController>()->costHero = 12000;
    Modules::listHeroUse.emplace_back(forSale);
    // Less than the price of 12000, so the press on ButtonCoin below ends in the refusal.
    Modules::totalCoin = 5000;
    page->ButtonHeroClick("990");
    step(0.6f);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / ("hero-price-" + size + ".png")));
    press(canvas + "/PanelBuyHero/ButtonCoin");
    step(0.3f);
    EXPECT_TRUE(renderer->SaveScreenshot(shots / ("hero-refusal-" + size + ".png")));
    step(1);
    press(canvas + "/TabRow/ButtonTabSkis");
    step(1);
    // The size test comes first, so a list of fewer than three boards is not read past its end.
    for (size_t i = 0; i < Modules::listSkisUse.size() && i < 3; ++i) {
      const std::string code = Modules::listSkisUse[i]->GetComponent<game::SkisController>()->idSkis;
      page->ButtonSkisClick(code);
      step(0.6f);
      EXPECT_TRUE(renderer->SaveScreenshot(shots / ("hero-board-" + code + "-" + size + ".png")));
    }
    }
  }
  // The game keeps its state in statics such as Modules, so the language, coins and added
  // character must be wiped before the next call boots a second game in the same process.
  shotServices.CloseStore();
  game::ResetGameState();
  game::app::ResetEngineGlobals();
}

// The item-by-item pictures are taken at 480x800 alone; the large window adds just the four tab
// pictures.
TEST(HeroPageScreenshot, BothTabsInEnglishAndArabicAtTwoSizesAndEveryCharacter) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_PAGE_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_PAGE_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;
  ShootHeroPage(shots, 480, 800, true);
  ShootHeroPage(shots, 1080, 1920, false);
}

}  // namespace
}  // namespace plimbury_test
