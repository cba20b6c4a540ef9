#pragma once
// The character page under its page root: the header (best score, keys, coins), the two tab
// buttons, and for each tab a large preview on a stage, the item's description, its price button
// and a scrolling row of thumbnails; home, play and results along the bottom.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageConstructHero;

// Builds the page on pageRoot's "MainCamera" child; null (with a log line) when there is none.
PageConstructHero* BuildConstructHeroPage(engine::Engine& engine, engine::GameObject& pageRoot);

inline constexpr const char* kHeroCanvas = "CanvasHero";

}  // namespace game
