/*
 * Builds an engine on a fixed clock, an in-memory preferences store and a device over a temporary
 * folder, then steps it in real time until a request or other condition is done. The engine is
 * given pointers to these services, so they live beside it as members.
 */
#pragma once
// An engine with settings and a web system, for tests of the web layer on loopback.
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/net/WebSystem.h"
#include "platform/store/PreferencesStore.h"
#include "platform/net/NetTestSupport.h"
#include "support/TempDir.h"

namespace plimbury_test {

class WebEngine {
 public:
  explicit WebEngine(engine::Settings settings = {}, engine::DeviceProfile profile = {})
      : settings_(std::move(settings)),
        clock_(engine::LocalDateTime{2026, 12, 23, 12, 0, 0}),
        device_(std::move(profile), dir_.Path()),
        store_(engine::PreferencesStore::OpenInMemory()),
        engine_(std::make_unique<engine::Engine>(engine::EngineServices{&clock_, &device_, store_.get(), &settings_, 1})) {
    web_ = &EnsureWebSystem(*engine_);
  }

  engine::Engine& Engine() { return *engine_; }
  engine::Settings& Settings() { return settings_; }
  engine::net::WebSystem& Web() { return *web_; }
  bool StepUntilDone(const engine::net::WebRequestHandle& request, double wallSeconds = 5) {
    return StepUntilWall(*engine_, [&] { return request->Done(); }, wallSeconds);
  }
  bool StepUntil(const std::function<bool()>& done, double wallSeconds = 5, float dt = 1.0f / 60) {
    return StepUntilWall(*engine_, done, wallSeconds, dt);
  }
  // Ends the engine while request handles held by a test live on. Engine(), Web() and the stepping
  // calls must not be used afterwards.
  void StopEngine() {
    engine_.reset();
    web_ = nullptr;
  }

 private:
  // Members are destroyed in reverse order, so the engine goes before the services it points to
  // and the folder goes last.
  TempDir dir_;
  engine::Settings settings_;
  engine::FixedClock clock_;
  engine::Device device_;
  std::unique_ptr<engine::PreferencesStore> store_;
  std::unique_ptr<engine::Engine> engine_;
  engine::net::WebSystem* web_ = nullptr;
};

}  // namespace plimbury_test
