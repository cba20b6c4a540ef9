#pragma once
// The real game booted to the main page, with the input and interface services, driven by raw
// touches and keys as a player's fingers would drive it.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameBoot.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {

class MainPageFixture : public ::testing::Test {
 protected:
  void Boot(int width = 480, int height = 800) {
    HarnessOptions options;
    options.boot = false;
    harness = std::make_unique<GameHarness>(options);
    engine::Engine& engine = harness->Engine();
    input = engine.GetSystem<engine::input::InputSystem>();
    if (!input) input = engine.AddSystem(std::make_unique<engine::input::InputSystem>(width, height));
    input->SetScreenSize(width, height);
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(width, height));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
  }

  // Taps the play surface of the menu and waits for the intro to end.
  void StartRun() {
    input->Tap(Width() * 0.5f, Height() * 0.5f);
    ASSERT_TRUE(harness->StepUntil([] { return game::Modules::statusGame == game::StatusGame::play; }, 5));
    harness->StepFrames(2);
  }

  // A press at from, held at from + move on the next frame, released on the frame after.
  void Drag(engine::Vector2 from, engine::Vector2 move, int id = engine::input::kMouseTouchId) {
    input->InjectTouch(engine::input::TouchPhase::Began, from.x, from.y, id);
    harness->StepFrames(1);
    input->InjectTouch(engine::input::TouchPhase::Moved, from.x + move.x, from.y + move.y, id);
    harness->StepFrames(1);
    input->InjectTouch(engine::input::TouchPhase::Ended, from.x + move.x, from.y + move.y, id);
    harness->StepFrames(1);
  }

  void TapWidget(engine::GameObject* widget) {
    const engine::ui::Rect bounds = widget->GetComponent<engine::ui::RectTransform>()->PixelBounds();
    input->Tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    harness->StepFrames(3);
  }

  int Swipes(game::SwipeKind kind) const { return game::Stats().swipes[static_cast<size_t>(kind)]; }
  int AllSwipes() const {
    int total = 0;
    for (int count : game::Stats().swipes) total += count;
    return total;
  }
  float Width() const { return static_cast<float>(input->ScreenWidth()); }
  float Height() const { return static_cast<float>(input->ScreenHeight()); }

  std::unique_ptr<GameHarness> harness;
  engine::input::InputSystem* input = nullptr;
  game::PageMainGame* page = nullptr;
};

}  // namespace plimbury_test
