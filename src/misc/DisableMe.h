#pragma once
// Lets an animation event hide the object it plays on.
#include "platform/core/Component.h"

namespace game {

class DisableMe final : public engine::Component {
  ENGINE_COMPONENT(DisableMe)
 public:
  void DisableObjects();

  static void BindMethods(engine::MethodTable& t) { t.Bind<&DisableMe::DisableObjects>("DisableObjects"); }
};

}  // namespace game
