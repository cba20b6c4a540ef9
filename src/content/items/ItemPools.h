#pragma once
// The shared pool of air objects and effects (HighItemsController) on the pool object kept across
// scene loads.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::items {

inline constexpr int kAirCoinCount = 32;
inline constexpr int kCoinSparkleCount = 10;
inline constexpr int kEatCoinEffectCount = 6;
inline constexpr int kEatItemEffectCount = 3;

// Puts the HighItemsController with its air coins, air power-ups and effects on pool (once).
void BuildItemPool(engine::Engine& engine, engine::GameObject& pool);

}  // namespace game::items
