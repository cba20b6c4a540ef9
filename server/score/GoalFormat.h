#pragma once
// The two kinds of daily goal and the shape the game can read of each.
#include <optional>
#include <string>
#include <string_view>

namespace plimbury_score {

enum class GoalKind { mission, challenge };

// "mission" / "challenge", as the operator writes them.
const char* GoalKindName(GoalKind kind);
std::optional<GoalKind> GoalKindFromName(std::string_view name);

// Empty when text is a goal of that kind the game can use, else a short reason. A mission is six
// ";"-separated fields: two free texts, item kind, count (1 or more), reward kind (0..4), reward
// amount. A challenge is five: two free texts, the word, reward kind (0..4), "min,max" with
// min < max (the amount is drawn from min .. max-1).
std::string GoalFormatProblem(GoalKind kind, std::string_view text);

}  // namespace plimbury_score
