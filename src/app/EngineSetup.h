#pragma once
// The engine systems of the game, added in frame order; shared by the program and the test harness.
namespace engine {
class Engine;
}

namespace app {

struct EngineSetupOptions {
  bool headless = true;  // no window, GPU or sound device; every state is still kept
};

void AddEngineSystems(engine::Engine& engine, const EngineSetupOptions& options);

}  // namespace app
