// The rules behind a mystery-box prize: the roll table and the rounding of coin amounts.
#include <gtest/gtest.h>

#include "ui/pages/MysteryBoxPrize.h"

namespace game {
namespace {

// Tests the first and last roll of each prize. Of 100 rolls, 40 give coins, 20 keys, 15
// hoverboards, 15 head starts and 10 score boosters.
TEST(MysteryBoxPrize, RollsSplitIntoTheFivePrizesAtTheirEdges) {
  const std::pair<int, PrizeKind> cases[] = {
      {0, PrizeKind::coins},        {39, PrizeKind::coins},      {40, PrizeKind::keys},
      {59, PrizeKind::keys},        {60, PrizeKind::hoverboards}, {74, PrizeKind::hoverboards},
      {75, PrizeKind::headStarts},  {89, PrizeKind::headStarts}, {90, PrizeKind::scoreBoosters},
      {99, PrizeKind::scoreBoosters},
  };
  for (const auto& [roll, kind] : cases) EXPECT_EQ(PrizeForRoll(roll), kind) << roll;
}

// Halves go to the even hundred, so 150 and 250 both give 200 while 350 gives 400. Anything below
// 100, even -5, is raised to 100.
TEST(MysteryBoxPrize, CoinsComeInHundredsWithHalvesToEven) {
  const std::pair<int, int> cases[] = {{-5, 100}, {20, 100}, {99, 100},  {149, 100}, {150, 200},
                                       {250, 200}, {251, 300}, {350, 400}, {1049, 1000}};
  for (const auto& [amount, coins] : cases) EXPECT_EQ(RoundCoinPrize(amount), coins) << amount;
}

}  // namespace
}  // namespace game
