// Goal strings, as the game reads them and as the server checks its operator's goal file: what the
// game takes is in range, and every goal the server would send is one the game can read (given the
// item kinds and letters it names), with the very numbers the text holds.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "goals/GoalData.h"
#include "score/GoalFile.h"
#include "score/GoalFormat.h"

namespace {

std::vector<std::string_view> Fields(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::string Joined(const std::vector<std::string>& letters) {
  std::string text;
  for (const std::string& letter : letters) text += letter;
  return text;
}

// The limits of a game shaped like ours: four mission kinds, the Latin capitals and two others.
const game::GoalLimits& GameLimits() {
  static const game::GoalLimits limits = [] {
    game::GoalLimits made;
    made.missionKinds = 4;
    for (char c = 'A'; c <= 'Z'; ++c) made.letters.emplace_back(1, c);
    made.letters.emplace_back("\xC3\x89");      // E with acute
    made.letters.emplace_back("\xE3\x81\x82");  // hiragana a
    return made;
  }();
  return limits;
}

void CheckMission(std::string_view text) {
  const auto mission = game::ReadMission(text, GameLimits());
  if (mission) {
    FUZZ_CHECK(mission->itemKind >= 0 && mission->itemKind < GameLimits().missionKinds);
    FUZZ_CHECK(mission->count >= 1);
    FUZZ_CHECK(mission->rewardKind >= 0 && mission->rewardKind < game::kGoalRewardKinds);
    FUZZ_CHECK(mission->rewardAmount >= 0);
  }
  if (!plimbury_score::GoalFormatProblem(plimbury_score::GoalKind::mission, text).empty()) return;
  game::GoalLimits every;
  every.missionKinds = INT_MAX;
  std::string problem;
  const auto read = game::ReadMission(text, every, &problem);
  FUZZ_CHECK(read.has_value());
  const std::vector<std::string_view> f = Fields(text, ';');
  FUZZ_CHECK(read->itemKind == std::stoll(std::string(f[2])));
  FUZZ_CHECK(read->count == std::stoll(std::string(f[3])));
  FUZZ_CHECK(read->rewardAmount == std::stoll(std::string(f[5])));
}

void CheckChallenge(std::string_view text) {
  const auto challenge = game::ReadChallenge(text, GameLimits());
  if (challenge) {
    FUZZ_CHECK(!challenge->letters.empty());
    for (const std::string& letter : challenge->letters)
      FUZZ_CHECK(std::find(GameLimits().letters.begin(), GameLimits().letters.end(), letter) != GameLimits().letters.end());
    FUZZ_CHECK(Joined(challenge->letters) == Fields(text, ';')[2]);
    FUZZ_CHECK(challenge->rewardKind >= 0 && challenge->rewardKind < game::kGoalRewardKinds);
    FUZZ_CHECK(challenge->rewardMin >= 0 && challenge->rewardMin < challenge->rewardMax);
  }
  if (!plimbury_score::GoalFormatProblem(plimbury_score::GoalKind::challenge, text).empty()) return;
  game::GoalLimits placeable;
  placeable.letters = game::SplitLetters(Fields(text, ';')[2]);
  std::string problem;
  const auto read = game::ReadChallenge(text, placeable, &problem);
  FUZZ_CHECK(read.has_value());
  FUZZ_CHECK(Joined(read->letters) == Fields(text, ';')[2]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plimbury_fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = plimbury_fuzz::Text(data, size);
  CheckMission(text);
  CheckChallenge(text);

  const std::vector<std::string> letters = game::SplitLetters(text);
  FUZZ_CHECK(letters.empty() || Joined(letters) == text);

  // The same bytes as the operator's file: each goal kept is one the server's own check passes, and
  // so one the game reads.
  const plimbury_score::GoalFileContents file = plimbury_score::ParseGoalFile(text);
  FUZZ_CHECK(file.goals.size() + file.problems.size() <= Fields(text, '\n').size());
  for (const plimbury_score::Goal& goal : file.goals) {
    FUZZ_CHECK(plimbury_score::GoalFormatProblem(goal.kind, goal.text).empty());
    if (goal.kind == plimbury_score::GoalKind::mission)
      CheckMission(goal.text);
    else
      CheckChallenge(goal.text);
  }
  return 0;
}
