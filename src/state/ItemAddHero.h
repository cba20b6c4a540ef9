#pragma once
// Where an item model (shoes, magnet, jetpack, hoverbike, board) sits on each hero body: carried by
// the item template and read when the model is attached to a hero.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

struct SetupItemBody {
  std::string codeBody;     // hero code this placement is for
  std::string nameBoneAdd;  // the descendant of the hero that carries the model
  engine::Vector3 localPoint{0, 0, 0};
  engine::Vector3 localAngle{0, 0, 0};  // Euler degrees
  engine::Vector3 localScale{1, 1, 1};  // per-axis factor when scaling is asked for
};

class ItemAddHero final : public engine::Component {
  ENGINE_COMPONENT(ItemAddHero)
 public:
  std::vector<SetupItemBody> setupItem;

  // The first placement for the hero code, or none.
  const SetupItemBody* FindSetup(std::string_view codeBody) const {
    for (const SetupItemBody& setup : setupItem)
      if (setup.codeBody == codeBody) return &setup;
    return nullptr;
  }
};

}  // namespace game
