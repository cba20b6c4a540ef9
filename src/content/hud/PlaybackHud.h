#pragma once
// The controls over a replay being watched, on a canvas of their own above the game's pages.
namespace engine {
class Engine;
}

namespace game {

class PlaybackControls;

// Builds the controls as a root object named kPlaybackControlsName. leaveToMenu: the end panel's
// button goes back to the menu (a replay watched from the game) instead of closing the program.
PlaybackControls* BuildPlaybackHud(engine::Engine& engine, bool leaveToMenu);

}  // namespace game
