#pragma once
// The goals a fresh install serves before its operator adds any: two weeks of missions and
// challenges, one a day in turn, using every mission item kind and every reward kind, with words of
// the letters A to Z that the game's track carries.
#include <string>
#include <vector>

#include "score/GoalFormat.h"

namespace plimbury_score {

const std::vector<std::string>& DefaultGoals(GoalKind kind);

}  // namespace plimbury_score
