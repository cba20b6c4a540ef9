#pragma once
// The race's result box: a dimmed full-screen box with the win or lose line, a milestone's title and
// coins, and the OK button back to the main page. Built hidden under the message canvas.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kResultOnlineBoxName = "ResultOnlineBox";

engine::GameObject* BuildResultOnlineBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);

}  // namespace game
