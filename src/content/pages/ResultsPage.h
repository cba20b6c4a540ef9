#pragma once
// The results and leaderboards page under its page root: the stage camera that shows the hero, the
// wallet, the run's score and coins, the double-coins button, the board tabs with their templates
// and the play, home and shop buttons.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageAchievement;

// Builds the page on pageRoot's "MainCamera" child; null (with a log line) when there is none.
PageAchievement* BuildResultsPage(engine::Engine& engine, engine::GameObject& pageRoot);

inline constexpr const char* kResultsCanvas = "CanvasResults";

}  // namespace game
