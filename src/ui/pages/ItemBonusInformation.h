#pragma once
// On each prize model of the mystery-box page: which prize name and explanation it shows, and the
// range its amount is drawn from.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Random;
}

namespace game {

class ItemBonusInformation final : public engine::Component {
  ENGINE_COMPONENT(ItemBonusInformation)
 public:
  int indexInfo = 0;                // entry of the prize name and explanation lists
  engine::Vector2 valueItem{0, 0};  // smallest and largest amount

  // A whole amount drawn uniformly between the two ends (both included, in either order), halves
  // going to the even neighbour.
  int DrawAmount(engine::Random& random) const;
};

}  // namespace game
