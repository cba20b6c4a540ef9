#pragma once
// The controls page opened from the settings box: a dimmed full-screen box with a panel listing
// every action with its two keys and its pad button, a note on the fixed pad controls, the line for
// prompts and refusals, the reset button and a close button. Built hidden under parent.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

inline constexpr const char* kControlsBoxName = "ControlsBox";

engine::GameObject* BuildControlsBox(engine::Engine& engine, engine::GameObject* parent);

}  // namespace game
