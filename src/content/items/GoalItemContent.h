#pragma once
// The goals' pick-ups and pictures: a model and an icon for each mission item kind, a 3D letter for
// each letter a challenge word may use (A to Z), and the reward icons.
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// The mission item kinds, in the order the score server's goals name them.
inline constexpr int kMissionItemKinds = 4;
// The letters the track can place.
inline constexpr std::string_view kChallengeLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Fills GoalItemModels() and Modules::listIconBonus (once per engine; again it only refills the lists).
void BuildGoalItemContent(engine::Engine& engine);

}  // namespace game
