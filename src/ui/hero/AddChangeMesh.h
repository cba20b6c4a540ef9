#pragma once
// Gives its object, when it starts, a copy of objectCheck as a child: the way a board model in a
// template gets its ChangeMeshHoverboard only in the copies that are shown.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "state/Modules.h"

namespace game {

class AddChangeMesh final : public engine::Component {
  ENGINE_COMPONENT(AddChangeMesh)
 public:
  ObjectRef objectCheck;

  void VisitRefs(engine::RefVisitor& visitor) override { visitor(objectCheck); }
  void Start() override;
};

}  // namespace game
