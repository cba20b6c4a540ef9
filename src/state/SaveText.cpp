#include "state/SaveText.h"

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
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string ThousandthsText(float value) {
  long long thousandths = engine::RoundToInt64(static_cast<double>(value) * 1000.0);
  return std::to_string(thousandths);  // "-" only for a negative whole number; -0.4 gives "0"
}

float ParseThousandths(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (!negative || c != '-') digits.push_back(c);
  float value = static_cast<float>(Modules::IntParseFast(digits)) / 1000.0f;
  return negative ? -value : value;
}

}  // namespace game
