/*
 * Runs one sequence on the height of parentTran: dip, recovery, pause, fall. A contact with the
 * hero sets the first flag, and Update hands over from one flag to the next. The pause is a
 * delayed StartTrap, during which no flag is set and the piece rests. statusRun stays set
 * afterwards, so only OnEnable makes the piece ready again.
 */
#include "runner/obstacles/BonusRoadDown.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "state/GameLayers.h"

namespace game {

void BonusRoadDown::OnEnable() {
  if (engine::GameObject* piece = parentTran.Get()) {
    engine::Transform& transform = piece->GetTransform();
    engine::Vector3 local = transform.LocalPosition();
    if (!originKnown_) {
      originHeight_ = local.y;
      originKnown_ = true;
    } else if (local.y != originHeight_) {
      local.y = originHeight_;
      transform.SetLocalPosition(local);
    }
  }
  statusRun = false;
  // A fall still pending from the last use would otherwise drop the newly laid piece.
  CancelInvoke("StartTrap");
  startRunStart = startRunEnd = startRunTrap = false;
  runStart = runEnd = 0;
}

void BonusRoadDown::OnCollisionEnter(const engine::Collision& collision) {
  if (statusRun) return;
  engine::Engine& engine = engine::Engine::Get();
  // A failed draw leaves statusRun false, so a later contact draws again.
  if (engine.Rand().Range(0, 100) >= percentPlay) return;
  if (!collision.gameObject || collision.gameObject->Layer() != engine.LayerIndex(kLayerHero)) return;
  runStart = 0;
  statusRun = true;
  startRunStart = true;
}

void BonusRoadDown::MoveHeight(float delta) {
  engine::GameObject* piece = parentTran.Get();
  if (!piece) return;
  engine::Transform& transform = piece->GetTransform();
  engine::Vector3 position = transform.Position();
  position.y += delta;
  transform.SetPosition(position);
}

void BonusRoadDown::Update() {
  const float dt = engine::Engine::Get().Time().deltaTime;
  if (startRunStart) {
    // With the defaults the dip is 16 * 0.2 = 3.2 down and the recovery 8 * 0.4 = 3.2 up, so the
    // piece returns to about its old height; whole frames make the real distances differ slightly.
    if (runStart < timeDownStart) {
      MoveHeight(-speedDownStart * dt);
      runStart += dt;
    } else {
      startRunStart = false;
      startRunEnd = true;
      runEnd = 0;
    }
  } else if (startRunEnd) {
    if (runEnd < timeDownEnd) {
      MoveHeight(speedDownEnd * dt);
      runEnd += dt;
    } else {
      startRunEnd = false;
      Invoke("StartTrap", engine::Engine::Get().Rand().Range(timeFall.x, timeFall.y));
    }
  } else if (startRunTrap) {
    if (runTrap < timeDownTrap) {
      MoveHeight(-speedDownTrap * dt);
      runTrap += dt;
    } else {
      startRunTrap = false;  // the piece stays where it fell
    }
  }
}

void BonusRoadDown::StartTrap() {
  // OnEnable leaves runTrap alone, so without this a second fall would end at once.
  runTrap = 0;
  startRunTrap = true;
}

}  // namespace game
