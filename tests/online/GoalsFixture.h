#pragma once
// The real game booted against a score server (the real program or a scripted loopback one), with
// its two goal boxes at hand.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/Autoplay.h"
#include "content/GameBoot.h"
#include "goals/ChallengeController.h"
#include "goals/MissionsController.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetTestSupport.h"
#include "platform/ui/UiSystem.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {

struct GoalsGame {
  std::unique_ptr<GameHarness> harness;
  game::PageMainGame* page = nullptr;
  game::MissionsController* missions = nullptr;
  game::ChallengeController* challenge = nullptr;
  game::app::Autoplay bot;  // a perfect player keeps the hero running while a test takes pick-ups

  // Boots over dataDir (empty: a fresh folder) with the clock at `now`.
  void Boot(const std::string& serverBase, engine::LocalDateTime now, const std::filesystem::path& dataDir = {}) {
    HarnessOptions options;
    options.boot = false;
    options.now = now;
    options.dataDir = dataDir;
    harness = std::make_unique<GameHarness>(options);
    harness->Settings().Set("score.server", serverBase);
    engine::Engine& engine = harness->Engine();
    EnsureWebSystem(engine);
    if (!engine.GetSystem<engine::input::InputSystem>())
      engine.AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
    missions = page->Owner().GetComponent<game::MissionsController>();
    challenge = page->Owner().GetComponent<game::ChallengeController>();
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(challenge, nullptr);
  }

  // Steps frames, giving the loopback answers real time, until done() holds (false after 5 s).
  bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      harness->StepFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // One frame played by the bot.
  void Play() {
    bot.Frame(harness->Engine());
    harness->StepFrames(1);
  }
  bool Fetched() {
    return StepUntil([this] { return !missions->Fetching() && !challenge->Fetching(); });
  }

  game::HeroPowerUps* HeroPowerUps() const {
    return game::Modules::mainCharacter ? game::Modules::mainCharacter->GetComponent<game::HeroPowerUps>() : nullptr;
  }
  bool NoContentShown(const game::GoalDialog& dialog) const {
    return dialog.textNoContent && dialog.textNoContent->Owner().ActiveSelf() && dialog.parentContent &&
           !dialog.parentContent->ActiveSelf();
  }
};

}  // namespace plimbury_test
