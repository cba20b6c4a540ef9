// Pictures of the settings box and its controls page (waiting for a key, refusing one, walked by the
// pad's focus ring) through the real renderer, in English and Arabic at a small and a large phone size,
// for a look by eye. Runs only with PLIMBURY_LAYOUT_SHOTS set to a folder and a display; skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/boxes/ControlsBox.h"
#include "content/mainpage/MainPageContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/ShotGame.h"
#include "ui/boxes/MessageControls.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

void ShootControls(const std::filesystem::path& shots, int width, int height, const char* code) {
  ShotGame window(shots, width, height, code, 3);
  ASSERT_TRUE(window.Booted());
  engine::Engine& engine = window.Engine();
  auto* input = engine.GetSystem<engine::input::InputSystem>();
  const auto step = [&](float seconds) { window.Step(seconds); };
  const auto shot = [&](const char* name) { window.Shot(name); };
  step(3);
  game::PageMainGame* page = game::FindPageMainGame();
  ASSERT_NE(page, nullptr);
  page->ButtonSettingClick();
  step(1);
  shot("settings");
  engine::GameObject* controls =
      engine.Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas + "/" + game::kControlsBoxName, true);
  ASSERT_NE(controls, nullptr);
  auto* box = controls->GetComponent<game::MessageControls>();
  controls->SetActive(true);
  box->StartShowMessage();
  step(0.8f);
  shot("controls");
  box->ButtonSlotClick(2 * game::MessageControls::kSlotsPerAction + 1);
  step(0.2f);
  shot("controls-waiting");
  input->InjectScancode(engine::input::hid::kSpace, true);
  step(0.1f);
  input->InjectScancode(engine::input::hid::kSpace, false);
  step(0.2f);
  shot("controls-refused");
  // The pad walks the page: a few steps down, the ring on the slot it reached.
  input->InjectPadButton(engine::input::PadButton::DpadDown, true);
  step(0.1f);
  input->InjectPadButton(engine::input::PadButton::DpadDown, false);
  input->InjectPadButton(engine::input::PadButton::DpadDown, true);
  step(0.1f);
  input->InjectPadButton(engine::input::PadButton::DpadDown, false);
  step(0.2f);
  shot("controls-pad-focus");
}

TEST(ControlsShot, SettingsAndControlsPageInEnglishAndArabicAtTwoSizes) {
  const char* folder = std::getenv("PLIMBURY_LAYOUT_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_LAYOUT_SHOTS and run under a display";
  const std::filesystem::path shots(folder);
  std::filesystem::create_directories(shots);
  for (auto [width, height] : {std::pair{480, 800}, std::pair{1080, 1920}})
    for (const char* code : {"EN", "SA"}) {
      ShootControls(shots, width, height, code);
      game::ResetGameState();
      game::app::ResetEngineGlobals();
    }
}

}  // namespace
}  // namespace plimbury_test
