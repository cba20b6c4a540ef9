/*
 * Carries a mystery-box prize from roll to stock and text. PrizeForRoll picks the kind, ApplyPrize
 * changes and saves the matching Modules total, and PrizeTitle and PrizeNote word the result. The
 * title should be given the amount ApplyPrize returns, since coins are rounded there.
 */
#include "ui/pages/MysteryBoxPrize.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace game {
namespace {

using engine::AddClamped;

// The sum is clamped before the limit is applied, so a huge amount cannot wrap round; stock 48
// plus 5 with limit 50 gives 50.
int RaiseLimited(int stock, int amount, int limit) { return std::min(AddClamped(stock, amount), limit); }

size_t TextIndex(PrizeKind kind, int indexInfo) {
  if (indexInfo >= 0 && indexInfo < static_cast<int>(AllLanguages::otherNameItemBonus.size()))
    return static_cast<size_t>(indexInfo);
  engine::Log::Warningf("a mystery-box prize names text %d, which does not exist; its own text is shown", indexInfo);
  // The fallback uses the enum's number as a list index, so the PrizeKind values must keep the
  // order of the text lists.
  return static_cast<size_t>(kind);
}

}  // namespace

PrizeKind PrizeForRoll(int roll) {
  if (roll < 40) return PrizeKind::coins;
  if (roll < 60) return PrizeKind::keys;
  if (roll < 75) return PrizeKind::hoverboards;
  if (roll < 90) return PrizeKind::headStarts;
  return PrizeKind::scoreBoosters;
}

int RoundCoinPrize(int amount) {
  if (amount < 100) amount = 100;
  // Halves go to the even hundred: 250 becomes 200 and 350 becomes 400.
  return 100 * engine::RoundToInt(static_cast<double>(amount) / 100.0);
}

int ApplyPrize(PrizeKind kind, int amount) {
  // A range reaching below zero must not take anything away.
  if (kind != PrizeKind::coins) amount = std::max(amount, 0);
  switch (kind) {
    case PrizeKind::coins:
      amount = RoundCoinPrize(amount);
      Modules::totalCoin = AddClamped(Modules::totalCoin, amount);
      Modules::SaveCoin();
      break;
    case PrizeKind::keys:
      Modules::totalKey = AddClamped(Modules::totalKey, amount);
      Modules::SaveKey();
      break;
    case PrizeKind::hoverboards:
      Modules::totalSkis = RaiseLimited(Modules::totalSkis, amount, Modules::maxHoverboard);
      Modules::SaveSkis();
      break;
    case PrizeKind::headStarts:
      Modules::totalHeadStart = RaiseLimited(Modules::totalHeadStart, amount, Modules::maxHeadstart);
      Modules::SaveHeadStart();
      break;
    case PrizeKind::scoreBoosters:
      Modules::totalScoreBooster = RaiseLimited(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
      Modules::SaveScoreBooster();
      break;
  }
  // This is the prize's full amount, even when a limit let less of it into the stock.
  return amount;
}

std::string PrizeTitle(PrizeKind kind, int amount, int indexInfo, int language) {
  const bool counted = kind != PrizeKind::coins && kind != PrizeKind::keys;
  std::string title = std::to_string(amount);
  if (counted) title += 'x';
  title += ' ';
  title += AllLanguages::otherNameItemBonus[TextIndex(kind, indexInfo)][language];
  return title;
}

std::string PrizeNote(PrizeKind kind, int indexInfo, int language) {
  return std::string(AllLanguages::otherInfoItemBonus[TextIndex(kind, indexInfo)][language]);
}

}  // namespace game
