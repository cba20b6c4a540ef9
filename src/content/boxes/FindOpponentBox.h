#pragma once
// The quick-match box: a dimmed full-screen box with a panel, the title, the player's and the
// opponent's avatars, a spinner while a room is looked for and the count-down once one is found,
// and a close button. Built hidden under the message canvas; the main page's online button opens it.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class NetworkMagnager;

inline constexpr const char* kFindOpponentBoxName = "FindOpponentBox";

engine::GameObject* BuildFindOpponentBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager);

}  // namespace game
