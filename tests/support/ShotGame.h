#pragma once
// The real game in a window of a chosen size and language, booted to its main page, for the picture
// tests: step it, and save what it draws as "<name>-<language>-<width>x<height>.png" in a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/render/RenderSystem.h"
#include "support/ShotServices.h"

namespace plimbury_test {

class ShotGame {
 public:
  ShotGame(std::filesystem::path shots, int width, int height, const char* code, unsigned long long seed)
      : shots_(std::move(shots)),
        tag_(std::string(code) + "-" + std::to_string(width) + "x" + std::to_string(height)),
        services_(seed) {
    settings_.Set("lang", code);
    services_.services.settings = &settings_;
    engine_ = std::make_unique<engine::Engine>(services_.services);
    if (!game::app::AddEngineSystems(
            *engine_, game::app::EngineSetupOptions{.headless = false, .windowWidth = width, .windowHeight = height}))
      return;
    renderer_ = engine_->GetSystem<engine::render::RenderSystem>();
    game::BootGame(*engine_);
    for (int i = 0; i < 1200 && engine_->Scenes().ActiveScene() != game::kMainScene; ++i) engine_->Step(1.0f / 60);
  }
  // The engine goes before the store it used.
  ~ShotGame() {
    engine_.reset();
    services_.CloseStore();
  }

  // False when no window opened or the main page never came.
  bool Booted() const { return renderer_ && engine_->Scenes().ActiveScene() == game::kMainScene; }
  engine::Engine& Engine() { return *engine_; }
  void Step(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_->Step(1.0f / 60);
  }
  void Shot(const std::string& name) {
    EXPECT_TRUE(renderer_->SaveScreenshot(shots_ / (name + "-" + tag_ + ".png"))) << name;
  }

 private:
  std::filesystem::path shots_;
  std::string tag_;
  ShotServices services_;
  engine::Settings settings_;
  std::unique_ptr<engine::Engine> engine_;
  engine::render::RenderSystem* renderer_ = nullptr;
};

}  // namespace plimbury_test
