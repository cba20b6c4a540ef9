#pragma once
// The first-run gift box: the title, the coins and the hoverboard given, the note that says so,
// and the button that closes it and ends the run.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kBonusFirstBoxName = "BonusFirstBox";

// Builds the hidden box; sets the page's bonusFirstBox and the texts it relabels.
engine::GameObject* BuildBonusFirstBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);

}  // namespace game
