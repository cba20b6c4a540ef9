#pragma once
// The world's look around the track: the turning sky, the bending of the world, the city backdrop
// with the balloon fog, and the heroes' blob shadows.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Under the world camera; the settings box shows and hides it with the world-bending setting.
inline constexpr const char* kCurvedWorldName = "CurvedWorld";
inline constexpr const char* kFakeCityName = "PanelFakeCity";

// Puts the sky, the bending object and the balloon fog on the world camera, and the city backdrop
// in the scene. Returns the backdrop (the main page publishes it as Modules::panelFakeCity).
engine::GameObject* BuildAmbience(engine::Engine& engine, engine::GameObject& worldCamera);

// Gives every hero template of Modules::listHeroUse its blob shadow.
void AddHeroShadows(engine::Engine& engine);

}  // namespace game
