#pragma once
// On every collider of an obstacle: how a contact with this collider counts for the hero.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "state/Enums.h"

namespace game {

class BarrierInformation final : public engine::Component {
  ENGINE_COMPONENT(BarrierInformation)
 public:
  bool supportSkis = false;                    // a hoverboard rider can ride along this side
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::back;  // the crash played on a head-on hit
  bool isWallLeft = false;                     // a contact counts as a left side hit
  bool isWallRight = false;                    // a contact counts as a right side hit
  bool neverDestroy = false;                   // clearing leaves it, and the hero may run on it
  engine::Ref<engine::GameObject> parentBarrier;  // the obstacle's root; its own object when unset

  void Start() override;
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(parentBarrier); }
};

}  // namespace game
