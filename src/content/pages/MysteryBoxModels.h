#pragma once
// The models of the mystery-box page, built once as templates: the closed box (it bobs, and on
// "TriOpen" shakes, swells and vanishes), the glow behind it (turning rays that pop on "TriOpen"),
// the burst of its opening and the five prize models with their amounts and texts.
#include <array>

#include "platform/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::pages {

engine::GameObject* MysteryBoxTemplate(engine::Engine& engine, const engine::Vector3& position);
engine::GameObject* AuraTemplate(engine::Engine& engine, const engine::Vector3& position);
// Its root stands at the world origin; the sparks sit at `position`.
engine::GameObject* BurstTemplate(engine::Engine& engine, const engine::Vector3& position);

// Coins, keys, hoverboards, head starts, score boosters; each with its ItemBonusInformation.
std::array<engine::GameObject*, 5> PrizeTemplates(engine::Engine& engine);

struct PrizeRange {
  int indexInfo;
  engine::Vector2 valueItem;
};
// The amounts a box gives, in prize order.
inline constexpr std::array<PrizeRange, 5> kPrizeRanges{{
    {0, {150, 1000}},  // coins, in hundreds: 200 to 1000
    {1, {1, 3}},       // keys
    {2, {1, 3}},       // hoverboards
    {3, {1, 2}},       // head starts
    {4, {1, 2}},       // score boosters
}};

}  // namespace game::pages
