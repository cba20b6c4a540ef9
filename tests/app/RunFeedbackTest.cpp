// A run's feedback on the screen: a crash flashes it white and the flash fades back within a moment
// (the buttons still take presses); coins taken in a row add up on a "+N" under the coin counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Autoplay.h"
#include "content/GameBoot.h"
#include "content/items/ItemContent.h"
#include "content/hud/RunFeedback.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST(RunFeedback, ACrashFlashesTheScreenAndTheFlashFadesAway) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene, 30));
  harness.StepSeconds(1);
  Modules::gameGuide = "NO";
  harness.Engine().GetSystem<engine::input::InputSystem>()->Tap(240, 400);
  ASSERT_TRUE(harness.StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10));
  game::PageMainGame* page = game::FindPageMainGame();
  ASSERT_NE(page, nullptr);
  engine::GameObject* flash = page->Owner().FindDescendant(game::kCrashFlashName);
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->ActiveSelf()) << "no flash before the crash";

  // Left alone, the hero runs into the first obstacle in his lane.
  ASSERT_TRUE(harness.StepUntil([] { return game::Stats().crashes > 0; }, 60));
  harness.StepFrames(1);
  ASSERT_TRUE(flash->ActiveInHierarchy()) << "the crash flashes the screen";
  auto* image = flash->GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_GT(image->GetColor().a, 0.5f);
  EXPECT_FALSE(image->RaycastTarget()) << "presses go through the flash";
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(flash->ActiveSelf()) << "the flash has faded and hidden itself";
}

TEST(RunFeedback, CoinsTakenInARowAddUpOnThePopUpThatThenFades) {
  game::InstallItemDecorators();
  GameHarness harness;
  game::app::Autoplay bot;
  engine::GameObject* popup = nullptr;
  const auto step = [&] {
    bot.Frame(harness.Engine());
    harness.Engine().Step(1.0f / 60);
  };
  for (int i = 0; i < 60 * 30 && Modules::statusGame != game::StatusGame::play; ++i) step();
  ASSERT_EQ(Modules::statusGame, game::StatusGame::play);
  popup = game::FindPageMainGame()->Owner().FindDescendant("CoinStreakPopup");
  ASSERT_NE(popup, nullptr);
  auto* text = popup->GetComponentInChildren<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetColor().a, 0) << "hidden before any coin";

  int best = 0;
  for (int i = 0; i < 60 * 40 && best < 3; ++i) {
    const int before = Modules::coinPlayer;
    step();
    if (Modules::coinPlayer > before) {
      EXPECT_GT(text->GetColor().a, 0.9f) << "shown at a coin";
      ASSERT_EQ(text->GetText().rfind('+', 0), 0u) << text->GetText();
      best = std::max(best, std::stoi(text->GetText().substr(1)));
    }
  }
  EXPECT_GE(best, 3) << "a row of coins adds up";
  // The bot keeps taking coins; stop the world to see the pop-up fade.
  Modules::statusGame = game::StatusGame::over;
  harness.StepSeconds(1);
  EXPECT_EQ(text->GetColor().a, 0) << "faded when the row ended";
}

}  // namespace
}  // namespace plimbury_test
