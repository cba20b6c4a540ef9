#pragma once
// The shop page under its page root: the header (best score, keys, coins), the two tab buttons, a
// scrolling list for each tab (four single-use rows, six upgrade rows, each folding out to its
// description), and home, play and results along the bottom.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageShopItems;

// Builds the page on pageRoot's "MainCamera" child; null (with a log line) when there is none.
PageShopItems* BuildShopPage(engine::Engine& engine, engine::GameObject& pageRoot);

inline constexpr const char* kShopCanvas = "CanvasShop";

// The single-use prices, in coins: within reach after a few runs.
inline constexpr int kPriceHoverboard = 300;
inline constexpr int kPriceChestBox = 500;
inline constexpr int kPriceHeadStart = 800;
inline constexpr int kPriceScoreBooster = 600;

}  // namespace game
