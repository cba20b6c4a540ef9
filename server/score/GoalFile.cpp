/*
 * Turns the operator's text into goals, collecting a message for each refused line instead of
 * stopping at the first. ReadGoalFile loads the whole file and hands it to ParseGoalFile, which
 * leaves the check of each goal to GoalFormatProblem.
 */
#include "score/GoalFile.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace plimbury_score {

namespace {

// Also drops a trailing carriage return, so files with Windows line ends parse alike.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

GoalFileContents ParseGoalFile(std::string_view contents) {
  GoalFileContents result;
  size_t lineNumber = 0;
  while (!contents.empty()) {
    const size_t end = contents.find('\n');
    const std::string_view line = Trim(contents.substr(0, end));
    contents = end == std::string_view::npos ? std::string_view{} : contents.substr(end + 1);
    // Counted before blank and comment lines are skipped, so reported numbers match what an editor
    // shows.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const size_t gap = line.find_first_of(" \t");
    const auto kind = GoalKindFromName(line.substr(0, gap));
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (!kind) {
      result.problems.push_back(where + "starts with neither \"mission\" nor \"challenge\"");
      continue;
    }
    // A bare "mission" leaves empty text here, which the format check then refuses.
    const std::string_view text = gap == std::string_view::npos ? std::string_view{} : Trim(line.substr(gap));
    const std::string problem = GoalFormatProblem(*kind, text);
    if (!problem.empty()) {
      result.problems.push_back(where + problem);
      continue;
    }
    result.goals.push_back(Goal{*kind, std::string(text)});
  }
  return result;
}

bool ReadGoalFile(const std::string& path, GoalFileContents& contents, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // The temporary string lives until the call returns, and the result holds its own copies.
  contents = ParseGoalFile(text.str());
  return true;
}

}  // namespace plimbury_score
