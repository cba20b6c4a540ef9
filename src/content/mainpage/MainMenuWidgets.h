#pragma once
// The menu layer of the main page: the tap-to-play surface, the title, the coin, board and key
// counters and the menu buttons, laid out for a portrait phone.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

// Builds the layer under canvas and sets the page's menu fields.
void BuildMainMenu(engine::Engine& engine, engine::GameObject& canvas, PageMainGame& page);

inline constexpr const char* kMainMenuName = "MainMenu";
inline constexpr const char* kTapSurfaceName = "TapToPlaySurface";

}  // namespace game
