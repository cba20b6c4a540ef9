#pragma once
// On a hero: shows the board carried on the back while the hero owns boards and rides none.
#include "platform/core/Component.h"
#include "state/Modules.h"

namespace game {

class CheckUseSkis final : public engine::Component {
  ENGINE_COMPONENT(CheckUseSkis)
 public:
  ObjectRef boneControllSkis;  // the bone that carries the ridden board's model
  ObjectRef meshShowSkis;      // the board shown on the hero when not riding

  void VisitRefs(engine::RefVisitor& visitor) override { visitor(boneControllSkis, meshShowSkis); }
  void FixedUpdate() override;
};

}  // namespace game
