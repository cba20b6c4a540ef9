#pragma once
// The room box: a dimmed full-screen box with the room's title, the competitor's name, and the
// Kick, Start and Close buttons. Built hidden under the message canvas; the online dialog opens it
// once the player is in a named room.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class NetworkMagnager;

inline constexpr const char* kRoomBoxName = "RoomBox";

engine::GameObject* BuildRoomBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager);

}  // namespace game
