#pragma once
// The end of a run whose continue was declined (the offer ran out, a tap beside it, or the
// buy-keys box was turned down): the very first such end of an install gives the first-run gift
// and opens its box, whose close then ends the run; every later one ends the run at once.
namespace game {

void EndRunAfterDeclinedContinue();

}  // namespace game
