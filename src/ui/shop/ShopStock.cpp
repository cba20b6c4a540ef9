/*
 * Maps item codes to the player's values in Modules, their limits and their save calls. The
 * lookups return pointers to the live values, so a caller that changes one must then call the
 * matching save function. Upgrades and single-use items have separate code ranges that overlap:
 * code 2 is the magnet level in one and the hoverboard stock in the other.
 */
#include "ui/shop/ShopStock.h"

#include <algorithm>
#include <cmath>

#include "state/Modules.h"
#include "state/RunStats.h"

namespace game::shop {

int* UpgradeLevel(int codeItem) {
  switch (codeItem) {
    case 0: return &Modules::levelUpgradeRocket;
    case 1: return &Modules::levelUpgradePower;
    case 2: return &Modules::levelUpgradeMagnet;
    case 3: return &Modules::levelUpgradeXPoint;
    case 4: return &Modules::levelUpgradeCable;
    case 5: return &Modules::levelUpgradeSkis;
    default: return nullptr;
  }
}

void SaveUpgradeLevel(int codeItem) {
  switch (codeItem) {
    case 0: Modules::SaveLevelRocket(); break;
    case 1: Modules::SaveLevelPower(); break;
    case 2: Modules::SaveLevelMagnet(); break;
    case 3: Modules::SaveLevelXPoint(); break;
    case 4: Modules::SaveLevelCable(); break;
    case 5: Modules::SaveLevelSkis(); break;
    default: break;
  }
}

// Level 0 costs 250 x 2 = 500 and level 9 costs 250 x 1024 = 256000; a level below -1 is priced
// like -1, at 250.
int64_t UpgradePrice(int level, float maxCost) {
  // 250 x 2^(level+1) overflows nothing below level 40; past that the cap has long been reached.
  const int exponent = std::clamp(level + 1, 0, 40);
  const double price = std::min(250.0 * std::ldexp(1.0, exponent), static_cast<double>(maxCost));
  // A negative maxCost would win the min above, so the price is held at 0 or more.
  return static_cast<int64_t>(std::llround(std::max(price, 0.0)));
}

int* SingleUseStock(int codeItem) {
  switch (codeItem) {
    case 2: return &Modules::totalSkis;
    case 4: return &Modules::totalHeadStart;
    case 5: return &Modules::totalScoreBooster;
    default: return nullptr;
  }
}

int SingleUseLimit(int codeItem) {
  switch (codeItem) {
    case 2: return Modules::maxHoverboard;
    case 4: return Modules::maxHeadstart;
    case 5: return Modules::maxScorebooster;
    // With a limit of 0, a stock of 0 already counts as full.
    default: return 0;
  }
}

void SaveSingleUse(int codeItem) {
  switch (codeItem) {
    case 2: Modules::SaveSkis(); break;
    case 4: Modules::SaveHeadStart(); break;
    case 5: Modules::SaveScoreBooster(); break;
    default: break;
  }
}

void CountUpgradePurchase(int codeItem) {
  if (codeItem >= 0 && codeItem < kUpgradeCount) ++Stats().purchases[kUpgradePurchaseKinds[codeItem]];
}

void CountItemPurchase(int codeItem) {
  // The table starts at code 2, hence the shift: the chest box, code 3, uses entry 1.
  if (codeItem >= 2 && codeItem <= 5) ++Stats().purchases[kItemPurchaseKinds[codeItem - 2]];
}

}  // namespace game::shop
