// Pictures of the shop's two tabs through the real renderer, in English and Arabic, in a small and a
// large portrait window, for a look by eye. Runs only with PLIMBURY_PAGE_SHOTS set to a folder and a
// display (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/pages/ShopPage.h"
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
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Boots the whole game in a real window of the given size, opens the shop and saves a picture of
// each tab in each language, four per call. The work runs in simulated time: the local helpers
// advance the engine by fixed frames and click buttons found by their scene path. Player progress
// and language are set through the global Modules state before the page opens. That state outlives
// the engine, so the function ends by resetting it for the next call.
void ShootShop(const std::filesystem::path& shots, int width, int height) {
  ShotServices shotServices;
  // This inner scope destroys the engine before the store is closed and the globals are reset
  // below.
  engine::EngineServices& services = shotServices.services;
  {
    engine::Engine engine(services);
    ASSERT_TRUE(game::app::AddEngineSystems(
        engine, game::app::EngineSetupOptions{.headless = false, .windowWidth = width, .windowHeight = height}));
    auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
    game::BootGame(engine);
    // Turns seconds into whole frames of 1/60 s, dropping any fraction: 0.5 gives 30 frames, 0.05
    // gives 3.
    auto step = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.0f / 60);
    };
    // Waits for the main scene for at most 1200 frames, 20 simulated seconds, so a stuck boot
    // fails the assertion below instead of hanging.
    for (int i = 0; i < 1200 && engine.Scenes().ActiveScene() != game::kMainScene; ++i) engine.Step(1.0f / 60);
    ASSERT_EQ(engine.Scenes().ActiveScene(), game::kMainScene);
    step(0.5f);
    const std::string canvas = std::string(game::kPageShopItem) + "/MainCamera/" + game::kShopCanvas;
    // A missing object fails the test, but the assertion returns only from this lambda, so the
    // later steps still run.
    auto press = [&](const std::string& path) {
      engine::GameObject* object = engine.Find(path, true);
      ASSERT_NE(object, nullptr) << path;
      object->GetComponent<engine::ui::Button>()->Click();
      step(0.05f);
    };
    // A player some runs in: a few levels, some stock, one row folded out on each tab.
    Modules::totalCoin = 23450;
    Modules::totalScore = 18250;
    Modules::levelUpgradeRocket = 3;
    Modules::levelUpgradeMagnet = 10;
    Modules::levelUpgradePower = 1;
    Modules::totalHeadStart = 2;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (int language : {game::kLangEnglish, game::kLangArabic}) {
      Modules::indexLanguage = language;
      // Completes the file name, for example shop-items-en-480x800.png, so no picture overwrites
      // another.
      const std::string tag = (language == game::kLangEnglish ? "-en-" : "-ar-") + size + ".png";
      game::FindPageMainGame()->OpenPage(Modules::containShopItem.Get());
      // The English pass ends on the upgrades tab, so the items tab is chosen explicitly.
      press(canvas + "/TabRow/ButtonTabBuyItem");
      press(canvas + "/PanelBuyItem/ScrollList/Content/Item3/AllElements/ButDown");
      step(1);
      EXPECT_TRUE(renderer->SaveScreenshot(shots / ("shop-items" + tag)));
      // A second press on the same button undoes the first, so the next language starts with the
      // row folded.
      press(canvas + "/PanelBuyItem/ScrollList/Content/Item3/AllElements/ButDown");
      step(0.5f);
      press(canvas + "/TabRow/ButtonTabUpgrades");
      press(canvas + "/PanelUpgrades/ScrollList/Content/Upgrade2/AllElements/ButDown");
      press(canvas + "/PanelUpgrades/ScrollList/Content/Upgrade2/AllElements/ButBuy");  // at the top: a refusal
      step(0.4f);
      EXPECT_TRUE(renderer->SaveScreenshot(shots / ("shop-upgrades" + tag)));
      step(1);
      press(canvas + "/PanelUpgrades/ScrollList/Content/Upgrade2/AllElements/ButDown");
      step(0.5f);
    }
  }
  shotServices.CloseStore();
  game::ResetGameState();
  game::app::ResetEngineGlobals();
}

TEST(ShopScreenshot, BothTabsInEnglishAndArabicAtTwoSizes) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_PAGE_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_PAGE_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;
  ShootShop(shots, 480, 800);
  ShootShop(shots, 1080, 1920);
}

}  // namespace
}  // namespace plimbury_test
