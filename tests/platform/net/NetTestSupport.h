#pragma once
// Helpers for tests that wait on real loopback transfers: step the engine (which polls the web
// system) until a condition holds or a wall-clock limit passes, and capture log lines.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/WebSystem.h"
#include "support/LogCapture.h"

namespace plimbury_test {

// The engine's web system, added when the engine has none yet.
inline engine::net::WebSystem& EnsureWebSystem(engine::Engine& engine) {
  if (engine::net::WebSystem* web = engine.GetSystem<engine::net::WebSystem>()) return *web;
  return *engine.AddSystem(std::make_unique<engine::net::WebSystem>());
}

// Steps frames of dt until done() holds; false when wallSeconds of real time passed first.
inline bool StepUntilWall(engine::Engine& engine, const std::function<bool()>& done, double wallSeconds = 5,
                          float dt = 1.0f / 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    engine.Step(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace plimbury_test
