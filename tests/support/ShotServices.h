#pragma once
// What the picture tests give a windowed engine: a fresh data folder with its store, a fixed clock and
// a plain device. The tests take pictures only when their folder variable is set and a display exists.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDir.h"

namespace plimbury_test {

struct ShotServices {
  explicit ShotServices(unsigned long long seed = 0) {
    services.clock = &clock;
    services.device = &device;
    services.store = store.get();
    services.seed = seed;
  }
  // Closes the store before the folder goes (the engine that used it must be gone first).
  void CloseStore() { store.reset(); }

  TempDir data;
  engine::FixedClock clock{{2026, 12, 23, 12, 0, 0}};
  engine::Device device{engine::DeviceProfile{}, data.Path()};
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::Open(data.Path());
  engine::EngineServices services;
};

// The folder the pictures go to (made), or nothing when the variable is unset or no display exists.
inline std::optional<std::filesystem::path> ShotFolder(const char* variable) {
  const char* folder = std::getenv(variable);
  if (!folder || !std::getenv("DISPLAY")) return std::nullopt;
  std::filesystem::path shots = folder;
  std::filesystem::create_directories(shots);
  return shots;
}

// The window size PLIMBURY_SCENE_SHOTS_SIZE asks for ("WIDTHxHEIGHT"); both stay 0 (the default
// window) when it is unset or unreadable.
inline void SceneShotSize(int& width, int& height) {
  width = height = 0;
  const char* size = std::getenv("PLIMBURY_SCENE_SHOTS_SIZE");
  if (size && std::sscanf(size, "%dx%d", &width, &height) != 2) width = height = 0;
}

}  // namespace plimbury_test
