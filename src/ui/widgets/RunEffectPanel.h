#pragma once
// A panel that plays once: when it starts (and startOpen is set) it fires "TriOpen" and removes
// itself timeRun seconds later; an animation event can close it early through CallClose.
#include "platform/core/Component.h"

namespace game {

class RunEffectPanel final : public engine::Component {
  ENGINE_COMPONENT(RunEffectPanel)
 public:
  bool startOpen = true;
  float timeRun = 1.1f;  // seconds of scaled time

  void Start() override;
  // Fires "TriClose".
  void CallClose();

  static void BindMethods(engine::MethodTable& t) { t.Bind<&RunEffectPanel::CallClose>("CallClose"); }
};

}  // namespace game
