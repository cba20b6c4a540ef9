#pragma once
// The new-high-score page under its page root: the stage camera with a red carpet leading to a
// stand under a turning ray burst and falling confetti, where the hero walks up; and the canvas
// with the title, the counting best score, the tap hint and a tap surface over the whole screen.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageHighScore;

// Builds the page on pageRoot's "MainCamera" child; null (with a log line) when there is none.
PageHighScore* BuildHighScorePage(engine::Engine& engine, engine::GameObject& pageRoot);

inline constexpr const char* kHighScoreCanvas = "CanvasHighScore";

}  // namespace game
