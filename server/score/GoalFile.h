#pragma once
// The operator's list of goals: one goal a line, "mission <goal>" or "challenge <goal>"; blank
// lines and lines starting with "#" are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "score/GoalFormat.h"

namespace plimbury_score {

struct Goal {
  GoalKind kind = GoalKind::mission;
  std::string text;
};

struct GoalFileContents {
  std::vector<Goal> goals;          // the well-formed ones, in file order
  std::vector<std::string> problems;  // "line N: why", one per refused line
};

GoalFileContents ParseGoalFile(std::string_view contents);
// False when the file cannot be read (the reason goes to error).
bool ReadGoalFile(const std::string& path, GoalFileContents& contents, std::string& error);

}  // namespace plimbury_score
