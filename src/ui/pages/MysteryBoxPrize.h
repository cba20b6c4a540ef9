#pragma once
// The rules of a mystery-box prize: which prize a roll of 0..99 gives, how a coin amount is
// rounded, how a prize is added to the player's stock (saved at once) and how its title reads.
#include <string>

namespace game {

enum class PrizeKind : int { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };
inline constexpr int kPrizeKinds = 5;

// 0-39 coins, 40-59 keys, 60-74 hoverboards, 75-89 head starts, 90-99 score boosters; a roll
// outside 0..99 is taken to the nearer end.
PrizeKind PrizeForRoll(int roll);

// Coins come in whole hundreds: at least 100, the hundreds rounded with halves to even.
int RoundCoinPrize(int amount);

// Adds the amount (coins rounded first) to its stock, lowers a limited stock to its limit and saves
// the stock. Returns the amount the prize's title shows.
int ApplyPrize(PrizeKind kind, int amount);

// "500 COIN PACKAGE", "2x HOVERBOARD": the amount, "x" for the single-use items, a space and the
// prize name at indexInfo in the language. An index outside the list names the kind's own entry.
std::string PrizeTitle(PrizeKind kind, int amount, int indexInfo, int language);
// The explanation at indexInfo in the language, with the same fallback.
std::string PrizeNote(PrizeKind kind, int indexInfo, int language);

}  // namespace game
