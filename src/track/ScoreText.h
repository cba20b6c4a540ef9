#pragma once
// The run's score as the display shows it: rounded half to even, at least seven digits.
#include <cstddef>

namespace game {

// Writes "0001234" for 1234.4; a number of more than seven digits is written unpadded.
// Returns the number of characters written (the buffer is always terminated).
size_t FormatScoreText(double score, char* buffer, size_t size);
// The points still to go before the next opponent, rounded half to even, in plain decimal.
size_t FormatPointsText(double points, char* buffer, size_t size);

}  // namespace game
