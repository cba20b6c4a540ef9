/*
 * Turns a goal string into a typed goal, or into nothing plus a reason. A reader splits the text
 * on ';' and checks the field count first, so that the indexing after it holds, then checks the
 * fields it uses one by one. Numbers go through Digits and the word through SplitLetters. The
 * first two fields are neither checked nor returned. No state is kept; which item kinds and
 * letters are valid comes in through GoalLimits.
 */
#include "goals/GoalData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {
namespace {

// Empty fields are kept, so there is one part more than there are separators: "a;;b" gives "a", ""
// and "b", and empty text gives one empty part. The parts are views into the text and must not
// outlive it.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Decimal digits only, no sign, no space, no line break, and no more than an int holds.
std::optional<int> Digits(std::string_view field) {
  if (field.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so the value is at most INT_MAX before the next multiplication and
    // cannot overflow however long the field is: 2147483648 is refused at its tenth digit.
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

bool Fail(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
  return false;
}

// Server text in a log line: control characters (a trailing line feed) are shown, not written.
std::string Quoted(std::string_view field) {
  std::string out = "\"";
  for (const char c : field) {
    // A plain char may be negative for bytes from 0x80 up; it would then pass as below 0x20 and
    // break up UTF-8 letters in the log.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < word.size();) {
    const auto lead = static_cast<unsigned char>(word[i]);
    // The lead byte gives the length. Continuation bytes and four-byte leads give 0, which refuses
    // the whole word.
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > word.size()) return {};
    // Starts with the payload bits of the lead; each following byte adds six more. C3 89 gives 3,
    // then 3 << 6 | 9 = 0xC9.
    uint32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(word[i + k]);
      if ((next & 0xC0) != 0x80) return {};
      value = (value << 6) | (next & 0x3Fu);
    }
    // Refuses overlong forms and surrogates. C1 81 would decode to 0x41, a second spelling of "A"
    // that a comparison of bytes would not match.
    if ((length == 2 && value < 0x80) || (length == 3 && value < 0x800) || (value >= 0xD800 && value <= 0xDFFF))
      return {};
    letters.emplace_back(word.substr(i, length));
    i += length;
  }
  return letters;
}

std::optional<MissionGoal> ReadMission(std::string_view text, const GoalLimits& limits, std::string* problem) {
  const std::vector<std::string_view> f = SplitOn(text, ';');
  if (f.size() != 6) {
    Fail(problem, "a mission has 6 fields, this has " + std::to_string(f.size()));
    return std::nullopt;
  }
  const auto kind = Digits(f[2]), count = Digits(f[3]), reward = Digits(f[4]), amount = Digits(f[5]);
  // Digits yields no negative number, so the upper bound is enough before the kind serves as a
  // table index.
  if (!kind || *kind >= limits.missionKinds) {
    Fail(problem, "no mission item kind " + Quoted(f[2]) + " (the game has " + std::to_string(limits.missionKinds) + ")");
    return std::nullopt;
  }
  if (!count || *count < 1) {
    Fail(problem, "the count " + Quoted(f[3]) + " is not a number of 1 or more");
    return std::nullopt;
  }
  if (!reward || *reward >= kGoalRewardKinds) {
    Fail(problem, "no reward kind " + Quoted(f[4]));
    return std::nullopt;
  }
  if (!amount) {
    Fail(problem, "the reward amount " + Quoted(f[5]) + " is not a number");
    return std::nullopt;
  }
  return MissionGoal{*kind, *count, *reward, *amount};
}

std::optional<ChallengeGoal> ReadChallenge(std::string_view text, const GoalLimits& limits, std::string* problem) {
  const std::vector<std::string_view> f = SplitOn(text, ';');
  if (f.size() != 5) {
    Fail(problem, "a challenge has 5 fields, this has " + std::to_string(f.size()));
    return std::nullopt;
  }
  ChallengeGoal goal;
  goal.letters = SplitLetters(f[2]);
  if (goal.letters.empty()) {
    Fail(problem, "the word " + Quoted(f[2]) + " is empty or not text");
    return std::nullopt;
  }
  for (const std::string& letter : goal.letters)
    if (std::find(limits.letters.begin(), limits.letters.end(), letter) == limits.letters.end()) {
      Fail(problem, "the word " + Quoted(f[2]) + " has the letter " + Quoted(letter) + ", which the track cannot place");
      return std::nullopt;
    }
  const auto reward = Digits(f[3]);
  if (!reward || *reward >= kGoalRewardKinds) {
    Fail(problem, "no reward kind " + Quoted(f[3]));
    return std::nullopt;
  }
  const std::vector<std::string_view> range = SplitOn(f[4], ',');
  const auto low = range.size() == 2 ? Digits(range[0]) : std::nullopt;
  const auto high = range.size() == 2 ? Digits(range[1]) : std::nullopt;
  // The amount is drawn below max, so "5,5" would leave nothing to draw and is refused, while
  // "5,6" gives 5.
  if (!low || !high || *high <= *low) {
    Fail(problem, "the reward range " + Quoted(f[4]) + " is not \"min,max\" with max above min");
    return std::nullopt;
  }
  goal.rewardKind = *reward;
  goal.rewardMin = *low;
  goal.rewardMax = *high;
  return goal;
}

}  // namespace game
