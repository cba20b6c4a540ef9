#pragma once
// On an obstacle's root: whether it appears when its segment lays it, its own movement along the
// track (trains coming towards the hero), hiding it once it lies behind the hero, and the horn and
// lights as it comes close.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "state/Modules.h"

namespace game {

class BarrierController final : public engine::Component {
  ENGINE_COMPONENT(BarrierController)
 public:
  float lengthBarrier = 1;  // length along the track; the root is at its middle
  int percentShow = 100;    // chance in percent that it appears
  float speedMove = 0;      // depth per physics step, times Modules::speedGame (negative: towards the hero)
  ObjectRef objectOther;    // shown and started instead when it does not appear
  float farMoreHide = 0;    // extra distance behind the hero before it is hidden
  ObjectRef listLights;     // switched on with the horn
  engine::AudioClipHandle audioHorn;
  int percentPlay = 100;     // chance in percent of the horn
  float distancePlay = 70;   // depth of the horn check
  bool statusPlay = false;   // the horn check has happened
  bool startNow = false;     // started and live

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&BarrierController::CallStart>("CallStart");
    table.Bind<&BarrierController::ResetBarrier>("ResetBarrier");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(objectOther, listLights); }

  // Decides whether the obstacle appears and prepares it.
  void CallStart();
  void ResetBarrier() { startNow = false; }
  void FixedUpdate() override;

 private:
  void CheckHorn(const engine::Vector3& position);
};

}  // namespace game
