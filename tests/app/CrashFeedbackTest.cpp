// A crash is felt: the screen flashes white and fades back within a moment, so the run's view is
// not left washed out and the buttons still take presses.
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "content/hud/CrashFlash.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST(CrashFeedback, ACrashFlashesTheScreenAndTheFlashFadesAway) {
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

}  // namespace
}  // namespace plimbury_test
