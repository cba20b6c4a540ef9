/*
 * Keeps one shared offer; an ask is stored only for a replay on offer, replacing any earlier ask.
 */
#include "state/replay/WatchReplay.h"

namespace game::replay {

WatchOffer& Watch() {
  static WatchOffer offer;
  return offer;
}

bool AskToWatch(WatchWhich which) {
  WatchOffer& offer = Watch();
  if (!(which == WatchWhich::LastRun ? offer.lastRun : offer.bestRun)) return false;
  offer.asked = which;
  return true;
}

}  // namespace game::replay
