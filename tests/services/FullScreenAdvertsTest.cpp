// Full-screen house adverts in the real game: preloaded at every reset of the main page, shown at
// every second end of a run, closable only after 5 s, and never when the setting turns them off.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameBoot.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

std::unique_ptr<GameHarness> BootWith(const char* interstitial) {
  HarnessOptions options;
  options.boot = false;
  auto harness = std::make_unique<GameHarness>(options);
  if (interstitial) harness->Settings().Set("ads.interstitial", interstitial);
  engine::Engine& engine = harness->Engine();
  if (!engine.GetSystem<engine::input::InputSystem>())
    engine.AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
  if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
  game::BootGame(engine);
  EXPECT_TRUE(harness->WaitForScene("MainGame"));
  return harness;
}

// Four runs from the menu to their end; which ends put an advert up.
std::string AdvertsAfterFourRuns(GameHarness& harness) {
  auto* adverts = harness.FindComponent<game::HouseAdverts>("Adverts");
  EXPECT_NE(adverts, nullptr);
  if (!adverts) return "?";
  std::string shown;
  for (int run = 0; run < 4; ++run) {
    game::FindPageMainGame()->ResetGame();
    harness.StepFrames(2);
    Modules::statusGame = game::StatusGame::over;
    Modules::scorePlayer = 0;
    Modules::HandleGameOver();
    harness.StepFrames(2);
    shown += adverts->Showing() ? 'A' : '-';
    if (!adverts->Showing()) continue;
    adverts->ButtonCloseFullScreen();  // too early: the close button is not there yet
    EXPECT_TRUE(adverts->Showing());
    EXPECT_FALSE(adverts->buttonCloseFullScreen->ActiveSelf());
    harness.StepSeconds(5.1f);
    EXPECT_TRUE(adverts->buttonCloseFullScreen->ActiveSelf());
    adverts->ButtonCloseFullScreen();
    EXPECT_FALSE(adverts->Showing());
    harness.StepFrames(1);
  }
  return shown;
}

TEST(FullScreenHouseAdverts, ShowAtEverySecondEndOfARun) {
  LogCapture log;
  auto harness = BootWith(nullptr);
  const int before = game::Stats().advertsShown;
  EXPECT_EQ(AdvertsAfterFourRuns(*harness), "-A-A");
  EXPECT_EQ(game::Stats().advertsShown - before, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Interstitial: Đã đóng"));
}

TEST(FullScreenHouseAdverts, NeverShowWhenTurnedOff) {
  auto harness = BootWith("0");
  const int before = game::Stats().advertsShown;
  EXPECT_EQ(AdvertsAfterFourRuns(*harness), "----");
  EXPECT_EQ(game::Stats().advertsShown - before, 0);
}

}  // namespace
}  // namespace plimbury_test
