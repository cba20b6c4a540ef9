/*
 * Checks a goal's text field by field and reports the first problem found as a sentence for the
 * operator, or an empty string when there is none. GoalFormatProblem refuses empty text and
 * control characters, splits the rest at ";" and passes the fields to the check for its kind. The
 * fields are views into the caller's text, so nothing is copied until a message is built.
 */
#include "score/GoalFormat.h"

#include <cstdint>
#include <vector>

namespace plimbury_score {

namespace {

// The game adds digits into an int, so more than 9 digits would overflow there.
constexpr size_t kMaxDigits = 9;
// Reward kinds run from 0 to one below this; the messages that say "0 to 4" must change along with
// it.
constexpr long kRewardKinds = 5;

// Keeps empty parts, so "a;;b" gives three and a trailing separator adds an empty last one; the
// field counts rely on this.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<long> Number(std::string_view field) {
  // The length is checked before any arithmetic, so value stays at or below 999999999 and cannot
  // overflow. Leading zeros count as digits.
  if (field.empty() || field.size() > kMaxDigits) return std::nullopt;
  long value = 0;
  for (const char c : field) {
    // Signs and spaces are refused too, so a result is never negative.
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool HasControl(std::string_view text) {
  for (const char c : text) {
    // Through unsigned char, because a plain char may be signed and bytes of 0x80 and up would
    // then compare as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// The game takes the word one 16-bit unit per letter: valid UTF-8 of the basic plane only.
bool IsBasicPlaneUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A four-byte lead such as 0xF0 gets length 0 and is refused, since its character lies beyond
    // 16 bits; so does a stray continuation byte.
    size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > text.size()) return false;
    uint32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, which is "é".
      value = (value << 6) | (next & 0x3F);
    }
    // Refuses characters written longer than needed, such as C0 80 for zero, and the surrogate
    // range, which stands for no character alone.
    if ((length == 2 && value < 0x80) || (length == 3 && value < 0x800) ||
        (value >= 0xD800 && value <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

std::string FieldProblem(const char* what, std::string_view field) {
  return std::string(what) + " must be a number of at most 9 digits, not \"" + std::string(field) + "\"";
}

std::string MissionProblem(const std::vector<std::string_view>& f) {
  if (f.size() != 6) return "a mission has 6 fields separated by \";\", this has " + std::to_string(f.size());
  if (!Number(f[2])) return FieldProblem("item kind (field 3)", f[2]);
  const auto count = Number(f[3]);
  if (!count) return FieldProblem("count (field 4)", f[3]);
  if (*count < 1) return "count (field 4) must be 1 or more: a count of 0 is never reached";
  const auto reward = Number(f[4]);
  if (!reward || *reward >= kRewardKinds)
    return "reward kind (field 5) must be 0 to 4, not \"" + std::string(f[4]) + "\"";
  if (!Number(f[5])) return FieldProblem("reward amount (field 6)", f[5]);
  return {};
}

std::string ChallengeProblem(const std::vector<std::string_view>& f) {
  if (f.size() != 5) return "a challenge has 5 fields separated by \";\", this has " + std::to_string(f.size());
  if (f[2].empty()) return "the word (field 3) is empty";
  if (!IsBasicPlaneUtf8(f[2])) return "the word (field 3) must be UTF-8 text of the basic plane";
  if (f[2].find(' ') != std::string_view::npos) return "the word (field 3) has a space, which no pick-up carries";
  const auto reward = Number(f[3]);
  if (!reward || *reward >= kRewardKinds)
    return "reward kind (field 4) must be 0 to 4, not \"" + std::string(f[3]) + "\"";
  const std::vector<std::string_view> range = Split(f[4], ',');
  if (range.size() != 2) return "reward range (field 5) must be \"min,max\", not \"" + std::string(f[4]) + "\"";
  const auto low = Number(range[0]);
  const auto high = Number(range[1]);
  if (!low || !high) return "reward range (field 5) must be two numbers of at most 9 digits";
  // "2,5" can pay 2, 3 or 4, while "3,3" would leave nothing to draw.
  if (*low >= *high) return "reward range (field 5) needs min below max: the amount is drawn from min to max-1";
  return {};
}

}  // namespace

const char* GoalKindName(GoalKind kind) { return kind == GoalKind::mission ? "mission" : "challenge"; }

std::optional<GoalKind> GoalKindFromName(std::string_view name) {
  if (name == "mission") return GoalKind::mission;
  if (name == "challenge") return GoalKind::challenge;
  return std::nullopt;
}

std::string GoalFormatProblem(GoalKind kind, std::string_view text) {
  if (text.empty()) return "the goal is empty";
  if (HasControl(text)) return "the goal has a line break or another control character";
  const std::vector<std::string_view> fields = Split(text, ';');
  return kind == GoalKind::mission ? MissionProblem(fields) : ChallengeProblem(fields);
}

}  // namespace plimbury_score
