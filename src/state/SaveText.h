#pragma once
// The text forms of saved values: lists joined with ";" and fractions saved as signed thousandths.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// "a;b;c"; no separator after the last; an empty list gives the empty text.
std::string JoinSaveList(const std::vector<std::string>& items);
// Every piece between ";" (empty pieces stay as empty entries); the empty text gives one empty piece.
std::vector<std::string> SplitSaveList(std::string_view text);
// value × 1000 rounded half to even, with "-" in front when negative: -2.5 -> "-2500".
std::string ThousandthsText(float value);
// The reverse: a leading "-" marks the sign (every "-" is dropped), the digits are divided by 1000;
// a text that is not digits after that reads as 0, the default of both track coordinates.
float ParseThousandths(std::string_view text);
// A saved count: plain decimal digits, at most the largest int (more stays at it). Any other text
// is not a number the game wrote, and reads as missing.
std::optional<int> ParseSavedNumber(std::string_view text);

}  // namespace game
