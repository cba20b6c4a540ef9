#pragma once
// The hero templates and their item models, built once under the engine's template root.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Builds the heroes "001" … "007", their item models (sneakers, magnet, jetpack, hoverbike) and the
// boards "001" … "010" under engine.TemplateRoot(), and publishes them in Modules (itemShoeLeft …
// itemCable, listHeroUse, listSkisUse). Building again in the same engine builds nothing new. A
// chosen hero or board (codeHeroUse, codeSkisUse) that is not among them becomes "001", logged.
void BuildHeroContent(engine::Engine& engine);

// A live copy of the selected hero (Modules::codeHeroUse, else "001") under parent, at the parent's
// origin; null when the content has not been built.
engine::GameObject* SpawnHero(engine::Engine& engine, engine::GameObject* parent);

}  // namespace game
