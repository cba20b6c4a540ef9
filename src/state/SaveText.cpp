/*
 * Turns lists and fractions into save text and back. Fractions travel as whole thousandths, and
 * their reader takes the sign off first because ParseSavedNumber() accepts digits only.
 */
#include "state/SaveText.h"

#include <climits>

#include "platform/core/Math.h"
#include "state/Modules.h"

namespace game {

std::string JoinSaveList(const std::vector<std::string>& items) {
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined.push_back(';');
    joined += items[i];
  }
  return joined;
}

std::vector<std::string> SplitSaveList(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) {
      // The tail is added even when empty, so "a;" gives "a" and "".
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string ThousandthsText(float value) {
  // The product is exact in double, so rounding happens only once, in RoundToInt64.
  long long thousandths = engine::RoundToInt64(static_cast<double>(value) * 1000.0);
  return std::to_string(thousandths);  // "-" only for a negative whole number; -0.4 gives "0"
}

float ParseThousandths(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (!negative || c != '-') digits.push_back(c);
  // "-2500" arrives here as "2500", becomes 2.5 and gets its sign back at the end.
  std::optional<int> number = ParseSavedNumber(digits);
  if (!number) return 0;
  float value = static_cast<float>(*number) / 1000.0f;
  return negative ? -value : value;
}

std::optional<int> ParseSavedNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  // Sums stop at the largest int, so no longer text is ever written; one edited longer stays at it.
  long long value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value within INT_MAX before the next multiplication, so a
    // text of any length cannot overflow the long long.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

}  // namespace game
