/*
 * Owns the services of a headless game and starts, steps and ends the engine over them. Boot
 * creates them and hands raw pointers to the engine; Shutdown closes them and clears the static
 * state, so Restart gives a new launch on the same data folder. The clock and settings objects
 * live on across restarts. Stepping needs a booted engine.
 */
#include "support/GameHarness.h"

#include <string>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"

namespace plimbury_test {

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)), clock_(options_.now) {
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    ownedDir_ = std::make_unique<TempDir>();
    dataDir_ = ownedDir_->Path();
  }
  Boot();
}

GameHarness::~GameHarness() {
  // The owned folder goes after the engine and the store are closed.
  Shutdown();
}

void GameHarness::Boot() {
  if (engine_) return;
  if (!store_) store_ = engine::PreferencesStore::Open(dataDir_);
  device_ = std::make_unique<engine::Device>(options_.device, dataDir_);
  engine::EngineServices services;
  services.clock = &clock_;
  services.device = device_.get();
  services.store = store_.get();
  services.settings = &settings_;
  services.seed = options_.seed;
  engine_ = std::make_unique<engine::Engine>(services);
  game::app::AddEngineSystems(*engine_, game::app::EngineSetupOptions{.headless = true, .gamepads = options_.gamepads});
  if (options_.boot) game::BootGame(*engine_);
}

void GameHarness::Shutdown() {
  // The engine goes first because it was given pointers to the store and device; the static state
  // is reset once this engine is gone.
  engine_.reset();
  store_.reset();
  device_.reset();
  game::ResetGameState();
  game::app::ResetEngineGlobals();
}

void GameHarness::Restart() {
  Shutdown();
  Boot();
}

void GameHarness::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(options_.dt);
}

void GameHarness::StepSeconds(float seconds) {
  // Rounds to the nearest frame, at least one: at 1/60, 0.1 seconds gives 6 frames and 0.005
  // seconds gives 1 rather than 0.
  int frames = static_cast<int>(seconds / options_.dt + 0.5f);
  StepFrames(frames < 1 ? 1 : frames);
}

bool GameHarness::StepUntil(const std::function<bool()>& done, float maxSeconds) {
  double end = engine_->Time().unscaledTime + maxSeconds;
  // The condition is tested before the first step, so one that already holds costs no frames.
  while (!done()) {
    if (engine_->Time().unscaledTime >= end) return false;
    engine_->Step(options_.dt);
  }
  return true;
}

bool GameHarness::WaitForScene(std::string_view name, float maxSeconds) {
  bool ok = StepUntil([&] { return engine_->Scenes().ActiveScene() == name; }, maxSeconds);
  if (ok) StepFrames(1);
  return ok;
}

engine::GameObject* GameHarness::Find(std::string_view path, bool includeInactive) {
  return engine_->Find(path, includeInactive);
}

}  // namespace plimbury_test
