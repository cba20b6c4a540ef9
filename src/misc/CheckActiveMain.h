#pragma once
// Shows the track's segment pool while its object is shown, and hides it with it.
#include "platform/core/Component.h"

namespace game {

class CheckActiveMain final : public engine::Component {
  ENGINE_COMPONENT(CheckActiveMain)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
