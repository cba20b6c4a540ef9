// The balloon flight: climb to the balloon's height while the track changes scene, hover, then fall.
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {

// ReturnRunBasic calls this once the balloonUp clip has ended. The body turns kinematic because
// RunFlyBalloon places the hero itself from here on.
void HeroController::FlyBalloon() {
  checkFalling = false;
  ResetCameraFollow();
  speedFlying = numSpeedAct * speedBalloonFly;
  if (body_) {
    body_->SetKinematic(true);
    body_->SetUseGravity(false);
    body_->SetInterpolate(false);
  }
  mesFlyBalloon = true;
  SetCameraFog(true);
  runTimeFlying = 0;
}

void HeroController::RunFlyBalloon(float dt) {
  if (!mesFlyBalloon) return;
  const engine::Vector3 current = GetTransform().Position();
  const engine::Vector3 position =
      engine::MoveTowards(current, engine::Vector3(current.x, balloonHeight, 0), speedFlying * dt);
  PlaceHero(position);
  // MoveTowards lands exactly on its target when the step reaches it, so this test stops holding
  // on arrival and the hover time counts from there.
  if (position.y < balloonHeight) {
    LowerCameraPitch(dt);
    return;
  }
  if (!isFlying) {
    SendToCamera("SetNewScene", -1);
    isFlying = true;
  }
  runTimeFlying += dt;
  if (runTimeFlying >= timeFlying) SetFallBalloon();
}

// Leaves statusGame at flyScene; ReturnRunBasic sets it back to play when the balloonDown clip
// ends after the landing.
void HeroController::SetFallBalloon() {
  if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->RemoveSpeedSlow();
  isFlying = false;
  checkFalling = true;
  mesFlyBalloon = false;
  SetRigibodyNormal();
  if (HeroCameraLink* camera = CameraLink()) camera->ResetDeltaPoint();
}

}  // namespace game
