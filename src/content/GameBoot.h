#pragma once
// Starts the game in an engine: registers the scenes and loads the first one.
namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kFirstScene = "Loading";
inline constexpr const char* kMainScene = "MainGame";

void RegisterGameScenes(engine::Engine& engine);
// Registers the scenes and asks for the first scene; it is built at the end of the next frame.
void BootGame(engine::Engine& engine);
// Puts every static game value back to its fresh-install default (for a restart in one process).
void ResetGameState();

}  // namespace game
