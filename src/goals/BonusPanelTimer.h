#pragma once
// The reward panel's own animation: it pops in when shown, stays a moment and steps aside, while
// the run goes on.
#include "platform/core/Component.h"

namespace game {

class BonusPanelTimer final : public engine::Component {
  ENGINE_COMPONENT(BonusPanelTimer)
 public:
  float popSeconds = 0.2f;
  float showSeconds = 2.2f;

  void OnEnable() override;
  void Update() override;

 private:
  float shown_ = 0;
};

}  // namespace game
