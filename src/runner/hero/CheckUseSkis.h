#pragma once
// On a hero: shows the board carried on the back while the hero owns boards and rides none. The
// board under the feet shows only while it is ridden (in a run, or on a board preview); the menu's
// hero stands with his board and carries it instead. The carried board is the hero's own.
#include "platform/core/Component.h"
#include "state/Modules.h"

namespace game {

class CheckUseSkis final : public engine::Component {
  ENGINE_COMPONENT(CheckUseSkis)
 public:
  ObjectRef boneControllSkis;  // the bone that carries the ridden board's model
  ObjectRef meshShowSkis;      // the board shown on the hero when not riding

  void VisitRefs(engine::RefVisitor& visitor) override { visitor(boneControllSkis, meshShowSkis); }
  // Late, so a board attached this frame never shows a frame under the feet of a standing hero.
  void LateUpdate() override;
};

}  // namespace game
