#pragma once
// On a piece of the bonus road: when the hero lands on it, it dips, comes back up and, after a short
// random pause, falls away under the hero. Only the height of parentTran changes.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "runner/hero/HeroLinks.h"
#include "state/Modules.h"

namespace game {

class BonusRoadDown final : public engine::Component, public GroundTrapLink {
  ENGINE_COMPONENT(BonusRoadDown)
 public:
  ObjectRef parentTran;               // the object that sinks
  engine::Vector2 timeFall{0.1f, 0.5f};  // bounds of the pause before the fall, seconds
  float timeDownStart = 0.2f, speedDownStart = 16;  // the dip
  float timeDownEnd = 0.4f, speedDownEnd = 8;       // the recovery
  float timeDownTrap = 2, speedDownTrap = 70;       // the fall
  int percentPlay = 100;  // chance in percent that a landing starts the sequence
  bool statusRun = false;
  float runStart = 0, runEnd = 0, runTrap = 0;
  bool startRunStart = false, startRunEnd = false, startRunTrap = false;

  static void BindMethods(engine::MethodTable& table) { table.Bind<&BonusRoadDown::StartTrap>("StartTrap"); }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(parentTran); }

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void Update() override;
  void StartTrap();
  bool GetStatusTrap() const override { return startRunTrap; }

 private:
  void MoveHeight(float delta);

  // The piece's height as authored, taken the first time it is enabled, so that a piece that fell
  // is back in place whenever its segment is laid again.
  float originHeight_ = 0;
  bool originKnown_ = false;
};

}  // namespace game
