// The adverts' share of the game state: the end-of-run count for full-screen adverts and the grant
// of a watched video's keys or hoverboards.
#include <algorithm>

#include "state/Modules.h"
#include "state/RunHooks.h"

namespace game {

void Modules::CheckShowAds() {
  if (runTimeShowInterstitial < timeShowInterstitial - 1) {
    ++runTimeShowInterstitial;
    return;
  }
  // No advert loaded (or no controller): the count starts over all the same and the game goes on.
  if (RunHooks::showInterstitial) RunHooks::showInterstitial();
  runTimeShowInterstitial = 0;
}

int Modules::RewardKeysSkis(engine::Random& random) {
  if (itemBonusViewAds == "Skis") {
    const int n = random.Range(engine::RoundToInt(numberSkisBonus.x), engine::RoundToInt(numberSkisBonus.y));
    totalSkis = std::min(engine::AddClamped(totalSkis, n), maxHoverboard);
    SaveSkis();
    return n;
  }
  if (itemBonusViewAds == "Key") {
    const int n = random.Range(engine::RoundToInt(numberKeyBonus.x), engine::RoundToInt(numberKeyBonus.y));
    totalKey = engine::AddClamped(totalKey, n);
    SaveKey();
    return n;
  }
  return 0;
}

}  // namespace game
