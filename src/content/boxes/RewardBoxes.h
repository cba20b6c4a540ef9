#pragma once
// The free-key and free-hoverboard boxes of the main page: title, note, a cool-down bar with its
// status, the watch button and a close button. Built hidden under the message canvas.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kGetKeysBoxName = "GetKeysBox";
inline constexpr const char* kGetSkisBoxName = "GetSkisBox";

void BuildRewardBoxes(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);

}  // namespace game
