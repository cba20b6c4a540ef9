/*
 * Wires an engine to a fixed clock, a default device profile in a temporary folder and an
 * in-memory store, with a null settings pointer and a chosen seed; tests then step it by hand.
 */
#pragma once
// A bare engine (no game, no systems) with an in-memory store, for tests of engine layers.
#include <memory>

#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDir.h"

namespace plimbury_test {

class BareEngine {
 public:
  explicit BareEngine(uint64_t seed = 1)
      : clock_(engine::LocalDateTime{2026, 12, 23, 12, 0, 0}),
        device_(engine::DeviceProfile{}, dir_.Path()),
        store_(engine::PreferencesStore::OpenInMemory()),
        engine_(engine::EngineServices{&clock_, &device_, store_.get(), nullptr, seed}) {}

  engine::Engine& Engine() { return engine_; }
  engine::Engine* operator->() { return &engine_; }
  void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Step(dt);
  }

 private:
  TempDir dir_;
  engine::FixedClock clock_;
  engine::Device device_;
  std::unique_ptr<engine::PreferencesStore> store_;
  // The engine must stay last: it gets pointers to members above, so it is built after them and
  // destroyed before them.
  engine::Engine engine_;
};

}  // namespace plimbury_test
