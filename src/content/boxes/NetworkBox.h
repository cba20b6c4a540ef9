#pragma once
// The online dialog: a dimmed full-screen box with the two name fields, the room list, Create and
// Join any, a short message strip and a close button, with a second tab for the multiplayer ranking;
// and the room box above it. Both are built
// hidden under the message canvas; the quick-match box's rooms button opens the dialog.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class NetworkMagnager;

inline constexpr const char* kNetworkBoxName = "NetworkBox";

// Builds the dialog and, after it, the room box it opens; returns the dialog.
engine::GameObject* BuildNetworkBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager);

}  // namespace game
