#pragma once
// The booted game with input and interface services, for the pages that follow a run: the
// high-score page and the mystery-box page, reached as a finished run reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/pages/HighScorePage.h"
#include "content/pages/MysteryBoxPage.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "ui/pages/PageHighScore.h"
#include "ui/pages/PageOpenMysteryBox.h"

namespace plimbury_test {

class PagesFixture : public ::testing::Test {
 protected:
  void Boot(float dt = 1.0f / 60) {
    HarnessOptions options;
    options.boot = false;
    options.dt = dt;
    harness = std::make_unique<GameHarness>(options);
    engine::Engine& engine = harness->Engine();
    input = engine.GetSystem<engine::input::InputSystem>();
    if (!input) input = engine.AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene(game::kMainScene));
    highScore = Controller<game::PageHighScore>(game::kPageHighScore);
    boxes = Controller<game::PageOpenMysteryBox>(game::kPageOpenBox);
    ASSERT_NE(highScore, nullptr);
    ASSERT_NE(boxes, nullptr);
  }
  void SetUp() override { Boot(); }

  template <class T>
  T* Controller(const char* root) {
    return harness->FindComponent<T>(std::string(root) + "/MainCamera");
  }

  // The run ends with this score and these boxes picked up.
  void EndRun(float score, int boxCount) {
    game::Modules::statusGame = game::StatusGame::over;
    game::Modules::scorePlayer = score;
    game::Modules::totalMysteryBox = boxCount;
    game::Modules::HandleGameOver();
    harness->StepFrames(1);
  }

  // The one page root shown, or "" when none or several are.
  std::string ShownPage() {
    std::string shown;
    for (const char* root : {game::kPageMainGame, game::kPageHeroConstruct, game::kPageAchievement,
                             game::kPageShopItem, game::kPageHighScore, game::kPageOpenBox}) {
      if (!harness->Find(root)->ActiveSelf()) continue;
      if (!shown.empty()) return "";
      shown = root;
    }
    return shown;
  }

  // A press on the full-screen tap surface of a page.
  void TapPage(const char* root, const char* canvas) {
    auto* button = harness->FindComponent<engine::ui::Button>(std::string(root) + "/MainCamera/" + canvas + "/ButtonTapContinue");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Click());
    harness->StepFrames(1);
  }
  void TapBoxes() { TapPage(game::kPageOpenBox, game::kMysteryBoxCanvas); }
  void PressBack() {
    input->PressKey(engine::input::Key::Escape);
    harness->StepFrames(2);
  }

  static std::string Saved(const char* key) { return game::SaveLoadData::LoadData(key, true); }
  std::string BoxesLeftShown() const { return boxes->textBox ? boxes->textBox->GetText() : "?"; }

  std::unique_ptr<GameHarness> harness;
  engine::input::InputSystem* input = nullptr;
  game::PageHighScore* highScore = nullptr;
  game::PageOpenMysteryBox* boxes = nullptr;
};

}  // namespace plimbury_test
