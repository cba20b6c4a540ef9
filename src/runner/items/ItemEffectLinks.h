#pragma once
// On a hero template: the hero's own power-up effects among its children. Each copy of the hero
// publishes its effects into Modules as it wakes, so the effects always follow the hero in play.
#include "platform/core/Component.h"
#include "state/Modules.h"

namespace game {

class ItemEffectLinks final : public engine::Component {
  ENGINE_COMPONENT(ItemEffectLinks)
 public:
  ObjectRef parSpeedFly;      // the speed lines of a flight
  ObjectRef parSkisCollider;  // the board absorbing a crash
  ObjectRef parReborn;        // a continue

  void VisitRefs(engine::RefVisitor& visitor) override { visitor(parSpeedFly, parSkisCollider, parReborn); }
  void Awake() override;
};

}  // namespace game
