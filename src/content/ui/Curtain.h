#pragma once
// The shutter between the loading screen and the game: a full-screen panel that comes down over
// the loading screen as it ends ("TriClose") and goes up off the game as it starts ("TriOpen").
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

inline constexpr float kCurtainSeconds = 0.9f;

// The loading screen's shutter: built inactive and open under parent; the loader shows it and
// fires "TriClose".
engine::GameObject* BuildClosingCurtain(engine::Engine& engine, engine::GameObject& parent);
// The game's shutter: shut over everything when the scene starts, it goes up at once and is gone
// after its panel's time.
engine::GameObject* BuildOpeningCurtain(engine::Engine& engine);

}  // namespace game
