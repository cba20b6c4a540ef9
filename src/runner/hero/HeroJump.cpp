// Rises: the normal jump, the super-sneaker jump, the item flights and the bonus-road launch; the hold
// at the top and the start of the fall.
#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {
namespace {

// Null when there is no panel or it carries no Animator, so both callers test it before use.
engine::Animator* BonusOverlayAnimator() {
  return Modules::panelBGEffectBonus ? Modules::panelBGEffectBonus->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// Only sets a rise up: it picks speed, top and hold counters, then raises mesStartJump.
// RunJumpHero does the climbing frame by frame, and SetFallJumpHero holds the hero at the top and
// starts the fall.
void HeroController::JumpHero() {
  RemoveForceHero(true);
  // Ends a roll without the push-down or the fall clip. It can switch gravity and interpolation
  // back on through SetRigibodyNormal, so it has to come before the body is set up for the rise
  // below.
  ResetDown(false, false);
  checkFalling = false;
  // The return point moves only when no lane change, jump or push-back is under way; otherwise the
  // last settled lane is kept.
  if (doneMoveLeftRight && doneJumpHero && doneBackHero) oldPointBefore = LanePoint(numberLaneOld);

  const float y = HeroY();
  if (body_) body_->SetKinematic(false);
  countTimeFallNormal = 0;
  speedJump = numSpeedAct * speedJumpNormal;
  timeLerpJump = 1;
  maxHeightJump = y + jumpNormalHeight;
  bool itemFlight = false;
  bool kinematic = false;

  // The first matching case wins, and SetFallJumpHero tests jumper, rocket and cable in the same
  // order, so a flight ends with the item that started it.
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    // The launch onto the bonus road.
    speedJump = numSpeedAct * speedJumpBonus;
    kinematic = true;
    maxHeightJump = jumpBonusHeight;
    timeLerpJump = 0.02f;
    // A flag left set would make HoldAtBonusRoad drop the hero as soon as he reached the top,
    // before the scene was switched.
    Modules::startBonusRoad = false;
    if (Modules::panelBGEffectBonus) Modules::panelBGEffectBonus->SetActive(true);
    if (engine::Animator* overlay = BonusOverlayAnimator()) overlay->SetTrigger("TriOpen");
  } else if (Modules::useJumper) {
    speedJump = numSpeedAct * speedJumpJumper;
    kinematic = itemFlight = true;
    maxHeightJump = jumpJumperHeight;
    timeLerpJump = 0.03f;
    countTimeFallJumper = 0;
    Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
  } else if (Modules::useRocket) {
    speedJump = numSpeedAct * speedJumpRocket;
    kinematic = itemFlight = true;
    maxHeightJump = jumpRocketHeight;
    timeLerpJump = 0.02f;
    Modules::PlayAudioClipFree(Modules::audioRocket, false);
  } else if (Modules::useCable) {
    speedJump = numSpeedAct * speedJumpCable;
    kinematic = itemFlight = true;
    maxHeightJump = jumpCableHeight;
    timeLerpJump = 0.02f;
    Modules::PlayAudioClipFree(Modules::audioCable, false);
  } else if (Modules::usePower) {
    // Under a low ceiling the super-sneaker jump stays a normal one.
    const engine::Vector3 origin = pointCheckRay ? pointCheckRay->GetTransform().Position() : GetTransform().Position();
    engine::RaycastHit hit;
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    const bool roof = physics && physics->Raycast(origin, engine::Vector3(0, 1, 0), hit);
    // With the default heights and take-off at y = 0, a roof must be above 7 + 3.6 = 10.6 for the
    // high jump; otherwise the speed and the height of 5 set above stay.
    if (!roof || hit.point.y > y + jumpPowerHeight + 3.6f) {
      speedJump = numSpeedAct * speedJumpPower;
      maxHeightJump = y + jumpPowerHeight;
    }
    timeLerpJump = 1;
    countTimeFallPower = 0;
  }
  if (kinematic && body_) body_->SetKinematic(true);

  doneJumpHero = false;
  // Gravity would pull against the scripted climb. SetRigibodyNormal restores gravity,
  // interpolation and the non-kinematic body when the fall starts.
  if (body_) {
    body_->SetUseGravity(false);
    body_->SetInterpolate(false);
  }
  timeBeginJump = 1;
  addMoreMove = 0;
  mesStartJump = true;
  // An item flight scales the value by height, and RunJumpHero renews it as the hero climbs: a
  // trampoline taken at y = 2 starts with 0.03 × 2 = 0.06.
  if (HeroCameraLink* camera = CameraLink()) camera->SetTimeFollow(itemFlight ? timeLerpJump * y : timeLerpJump);
}

void HeroController::RunJumpHero(float dt) {
  if (Modules::statusGame == StatusGame::flyScene) mesStartJump = false;
  if (!mesStartJump) return;
  // Counted per frame, as the rise has always been tuned: it slows from speedJump / 1.01 to speedJump / 1.5.
  timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
  const engine::Vector3 current = GetTransform().Position();
  // x is the current one, so a rise does not undo sideways movement, while z is drawn back to 0.
  const engine::Vector3 target(current.x, maxHeightJump, 0);
  const engine::Vector3 position = engine::MoveTowards(current, target, speedJump / timeBeginJump * dt);
  PlaceHero(position);
  // Also true when the hero is already above an absolute top. mesStartJump stays set during the
  // hold, so SetFallJumpHero is entered again each frame.
  if (target.y - position.y <= 0) {
    SetFallJumpHero(dt);
    return;
  }
  const float y = position.y;
  const bool climbing = (Modules::useJumper && y < jumpJumperHeight) || (Modules::useRocket && y < jumpRocketHeight) ||
                        (Modules::useCable && y < jumpCableHeight);
  if (climbing) {
    if (HeroCameraLink* camera = CameraLink()) camera->SetTimeFollow(timeLerpJump * y);
    LowerCameraPitch(dt);
  }
}

void HeroController::SetFallJumpHero(float dt) {
  if (handleJumpSkisWall != 0) {
    // The top of a wall-ride jump: back into the lane.
    handleJumpSkisWall = 0;
    GetCollWhenBack();
    HandleBackHero(0.5f);
    return;
  }
  HeroRunOutcomes* outcomes = Outcomes();
  if (outcomes) outcomes->RemoveSpeedSlow();
  // Jetpack and hoverbike flights stay up while their timer runs.
  if (hooks.itemTimerRunning &&
      (hooks.itemTimerRunning(TypeItems::jetpack) || hooks.itemTimerRunning(TypeItems::hoverbike)))
    return;

  bool roadReached = false;
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    if (HoldAtBonusRoad()) return;
    roadReached = true;
  }
  if (!roadReached) {
    if (Modules::useJumper) {
      if (countTimeFallJumper < timeFallJumper) {
        countTimeFallJumper += dt;
        return;
      }
    } else if (Modules::usePower && countTimeFallPower < timeFallPower) {
      countTimeFallPower += dt;
      return;
    }
  }
  // This hold follows the item's own: by default a normal jump hovers about 0.2 s, super sneakers
  // 0.3 + 0.2 = 0.5 s and the trampoline 2 + 0.2 = 2.2 s.
  if (countTimeFallNormal < timeFallNormal) {
    countTimeFallNormal += dt;
    return;
  }

  mesStartJump = false;
  checkFalling = true;
  // Must precede AddForceHero, since a kinematic body does not respond to forces. At speedGame 1
  // the push is 7 × 2 = 14 units per second downwards.
  SetRigibodyNormal();
  oldPointBefore = LanePoint(numberLaneOld);
  AddForceHero(7);
  bool flightEnded = true;
  if (Modules::useJumper) {
    if (outcomes) outcomes->RemoveJumperItem(true);
  } else if (Modules::useRocket) {
    if (outcomes) outcomes->RemoveRocketItem(true);
  } else if (Modules::useCable) {
    if (outcomes) outcomes->RemoveCableItem(true);
  } else {
    flightEnded = false;
  }
  // After an ordinary jump the camera is reset on landing instead, by HandleOnTerrain.
  if (flightEnded) ResetCameraFollow();
}

// Returns true while the hero must stay up, and false once startBonusRoad is set and the fall may
// go on.
bool HeroController::HoldAtBonusRoad() {
  engine::Animator* overlay = BonusOverlayAnimator();
  if (Modules::startBonusRoad) {
    // The road is under the hero: show it again and let it fall onto the road.
    Modules::statusGame = StatusGame::play;
    Modules::startBonusRoad = false;
    hideMeshBonus = false;
    // Drops any lane change or push-back begun before the launch, so it does not carry on over the
    // new road.
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartBack = false;
    doneBackHero = true;
    SetHeroShadow(true);
    SetHeroChildrenActive(true);
    SetAniFalling();
    ResetCameraFollow();
    return false;
  }
  // hideMeshBonus makes this run once per launch, although the overlay can stay in that state for
  // several frames.
  if (!hideMeshBonus && overlay && overlay->IsInState("BGEffectBonusRoadShow")) {
    // The overlay covers the screen: hide the hero and build the bonus scene behind it.
    hideMeshBonus = true;
    SetHeroShadow(false);
    SetHeroChildrenActive(false);
    numberLaneOld = 0;
    numberLaneNew = 0;
    PlaceHero(LanePoint(0));
    oldPointBefore = GetTransform().Position();
    if (hooks.enemyLeft)
      if (engine::GameObject* chaser = hooks.enemyLeft()) chaser->SendMessage("HideMesh");
    SendToCamera("SetBonusScene");
    if (HeroCameraLink* camera = CameraLink())
      camera->SetPointAngle(engine::Vector3(0, 19.5f, -5.5f), engine::Vector3(25, 0, 0), Modules::timeShowChest, 1);
    if (camera_ && Modules::audioRoadBonus)
      Modules::PlayAudioClipLoop(Modules::audioRoadBonus, camera_->GetTransform());
    overlay->SetTrigger("TriClose");
  }
  // Runs on each held frame, including the one that has just moved the hero to lane 0, so his
  // height is jumpBonusHeight whatever LanePoint gave.
  const engine::Vector3 position = GetTransform().Position();
  PlaceHero(engine::Vector3(position.x, jumpBonusHeight, 0));
  return true;
}

}  // namespace game
