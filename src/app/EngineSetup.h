#pragma once
#include <filesystem>
// The engine systems of the game, added in frame order; shared by the program and the test harness.
namespace engine {
class Engine;
}

namespace game::app {

struct EngineSetupOptions {
  bool headless = true;  // no window, GPU or sound device; every state is still kept
  int windowWidth = 0, windowHeight = 0;  // 0: the portrait reference size
  int windowX = -1000000, windowY = -1000000;  // where the window opens; off every display: centred
  bool fullscreen = false;
  std::filesystem::path recordingsFolder;  // empty: no recording (a window is needed too)
  bool gamepads = false;  // read game controllers (a player's session; tests that drive a pad)
};

// False (with an error line) when the window or its OpenGL context cannot be made.
bool AddEngineSystems(engine::Engine& engine, const EngineSetupOptions& options);
// Clears what the render layer keeps for the process, before a new engine starts in the same one.
void ResetEngineGlobals();

}  // namespace game::app
