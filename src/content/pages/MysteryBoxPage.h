#pragma once
// The mystery-box page under its page root: the stage camera with the box, its glow, the opening
// burst and the five prizes, and the canvas with the header (keys, coins, boxes left), the prize
// title and explanation, the tap hint and a tap surface over the whole screen.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageOpenMysteryBox;

// Builds the page on pageRoot's "MainCamera" child; null (with a log line) when there is none.
PageOpenMysteryBox* BuildMysteryBoxPage(engine::Engine& engine, engine::GameObject& pageRoot);

inline constexpr const char* kMysteryBoxCanvas = "CanvasOpenBox";

}  // namespace game
