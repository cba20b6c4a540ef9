#pragma once
// What each shop row sells, by its item code: the upgrade level it raises or the single-use stock
// it adds to, that stock's limit and the save that keeps it. Codes outside the tables answer null,
// so a row set up with a wrong code refuses to sell rather than touch some other value.
#include <cstdint>

namespace game::shop {

// Upgrade codes 0..5: jetpack, super sneaker, coin magnet, 2x multiplier, hoverbike, hoverboard.
inline constexpr int kUpgradeCount = 6;
int* UpgradeLevel(int codeItem);
void SaveUpgradeLevel(int codeItem);
// The price of the level after `level`: 500, 1000, 2000 ... doubling, never above maxCost.
int64_t UpgradePrice(int level, float maxCost);

// Single-use codes: 2 hoverboard, 3 chest box (no stock: opened at once), 4 head start, 5 score booster.
inline constexpr int kChestBox = 3;
int* SingleUseStock(int codeItem);
int SingleUseLimit(int codeItem);
void SaveSingleUse(int codeItem);

// Counts one purchase for the session report.
void CountUpgradePurchase(int codeItem);
void CountItemPurchase(int codeItem);

}  // namespace game::shop
