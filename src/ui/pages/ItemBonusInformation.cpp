/*
 * Turns a prize's value range into one whole amount, ordering the ends first so a reversed range
 * still works.
 */
#include "ui/pages/ItemBonusInformation.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace game {

int ItemBonusInformation::DrawAmount(engine::Random& random) const {
  const float low = std::min(valueItem.x, valueItem.y);
  const float high = std::max(valueItem.x, valueItem.y);
  return engine::RoundToInt(random.Range(low, high));
}

}  // namespace game
