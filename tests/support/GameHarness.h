#pragma once
// The headless game for tests: the real scenes with a fixed frame time, seed, clock and device and
// a store in a temporary folder. Tests step frames or seconds and read objects, Modules and the store.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDir.h"

namespace plimbury_test {

struct HarnessOptions {
  uint64_t seed = 1;
  float dt = 1.0f / 60;
  engine::LocalDateTime now{2026, 12, 23, 12, 0, 0};
  engine::DeviceProfile device;
  std::filesystem::path dataDir;  // empty: a temporary folder owned (and removed) by the harness
  bool boot = true;               // false: an engine with the game's systems but no scene
  bool gamepads = false;          // read game controllers, as a windowed session does
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  engine::Engine& Engine() { return *engine_; }
  engine::PreferencesStore& Store() { return *store_; }
  engine::FixedClock& Clock() { return clock_; }
  engine::Device& Device() { return *device_; }
  engine::Settings& Settings() { return settings_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  void StepFrames(int frames);
  void StepSeconds(float seconds);
  // Steps until done() holds; false when maxSeconds of game time passed first.
  bool StepUntil(const std::function<bool()>& done, float maxSeconds);
  // Steps until the named scene is built and its first frame has run.
  bool WaitForScene(std::string_view name, float maxSeconds = 10);

  engine::GameObject* Find(std::string_view path, bool includeInactive = true);
  template <class T>
  T* FindComponent(std::string_view path) {
    engine::GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Ends the engine, resets the game's static state and boots again over the same folder and store file.
  void Restart();
  // Ends the engine and closes the store (for tests that edit the store file between launches).
  void Shutdown();
  void Boot();

 private:
  HarnessOptions options_;
  std::unique_ptr<TempDir> ownedDir_;  // when the options name no folder
  std::filesystem::path dataDir_;
  engine::FixedClock clock_;
  engine::Settings settings_;
  std::unique_ptr<engine::Device> device_;
  std::unique_ptr<engine::PreferencesStore> store_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace plimbury_test
