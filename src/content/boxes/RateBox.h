#pragma once
// The rating request box: a dimmed full-screen box with a panel, a row of stars, the title, the
// note, the rate button and a close button. Built hidden under the message canvas; the main page
// opens it.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

inline constexpr const char* kRateBoxName = "RateBox";

engine::GameObject* BuildRateBox(engine::Engine& engine, engine::GameObject* parent);

}  // namespace game
