#pragma once
// The goal strings the score server sends and the store keeps: a mission of six ";" fields and a
// challenge of five. Every string is read here before the game uses it, so a malformed one is no
// goal at all rather than an index into a table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reward kinds, in the order of the reward icons: coins, keys, hoverboards, head starts, score boosters.
inline constexpr int kGoalRewardKinds = 5;

struct MissionGoal {
  int itemKind = 0;      // index of the mission item kind
  int count = 1;         // items to pick up in one run
  int rewardKind = 0;
  int rewardAmount = 0;
};

struct ChallengeGoal {
  std::vector<std::string> letters;  // the word, one character (as UTF-8) per entry
  int rewardKind = 0;
  int rewardMin = 0;  // the amount is drawn from rewardMin .. rewardMax - 1
  int rewardMax = 1;
};

// What the track can place: how many mission item kinds, and whether a letter has a model.
struct GoalLimits {
  int missionKinds = 0;
  std::vector<std::string> letters;
  // The lists the game's content filled.
  static GoalLimits OfGame();
};

// Each reads a goal string; on a malformed one it returns nothing and says why in `problem`.
std::optional<MissionGoal> ReadMission(std::string_view text, const GoalLimits& limits, std::string* problem = nullptr);
std::optional<ChallengeGoal> ReadChallenge(std::string_view text, const GoalLimits& limits,
                                           std::string* problem = nullptr);

// The characters of UTF-8 text, each as its own string; empty when the text is not valid UTF-8 of
// the basic plane (each letter must be one 16-bit unit).
std::vector<std::string> SplitLetters(std::string_view word);

}  // namespace game
