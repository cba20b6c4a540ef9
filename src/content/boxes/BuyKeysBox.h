#pragma once
// The not-enough-keys box: the keys this continue needs and the keys owned, "apply" to try the
// continue again and "cancel" to end the run.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kBuyKeysBoxName = "BuyKeysBox";

// Builds the hidden box; sets the page's mesNotEnoughKey and the key and button texts it relabels.
engine::GameObject* BuildBuyKeysBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);

}  // namespace game
