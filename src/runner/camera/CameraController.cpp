#include "runner/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"

namespace game {
namespace {

constexpr float kPollAnimation = 0.1f;
// Where the view starts from on the hero (about his chest), and how high above his feet the camera
// drops while an obstacle he passed under stands between them: under a roll-under board's panel.
constexpr float kSightHeight = 1.0f;
constexpr float kUnderPanelHeight = 1.3f;
constexpr float kDuckPitch = 4.0f;  // degrees down while ducked
// The hero's head above his feet, and how far above the view's centre line it may go (the half view
// is 31 degrees, and the score panels cover the top of it).
constexpr float kHeadHeight = 2.0f;
constexpr float kHeadTopAngle = 14.0f;
constexpr float kAirborne = 0.5f;  // feet this far above the running surface: in the air
constexpr float kEyeClearance = 0.35f;  // room the near plane needs around the eye
// How far to the side of the view's centre the hero may be, in degrees: a tall screen's half view
// across is about 20, and his body and arms need room inside it.
constexpr float kSideAngle = 11.0f;

// The camera's menu animation: an animator on the camera whose states include the menu view.
engine::Animator* MenuAnimation(const engine::GameObject& camera) {
  auto* animator = camera.GetComponent<engine::Animator>();
  if (!animator || !animator->Controller()) return nullptr;
  const engine::AnimatorController& states = *animator->Controller();
  if (states.StateIndex(CameraController::kMenuState) < 0 || states.StateIndex(CameraController::kMenuRunState) < 0 ||
      states.TriggerIndex(CameraController::kPlayTrigger) < 0)
    return nullptr;
  return animator;
}

}  // namespace

void CameraController::VisitRefs(engine::RefVisitor& visitor) { visitor(objectFollow); }

void CameraController::BindMethods(engine::MethodTable& table) {
  table.Bind<&CameraController::CallStart>("CallStart");
  table.Bind<&CameraController::ResetTimeFollow>("ResetTimeFollow");
  table.Bind<&CameraController::SetTimeFollow>("SetTimeFollow");
  table.Bind<&CameraController::ResetDeltaPoint>("ResetDeltaPoint");
  table.Bind<&CameraController::ResetPointAngle>("ResetPointAngle");
  table.Bind<&CameraController::StartAllowFollow>("StartAllowFollow");
  table.Bind<&CameraController::CheckDoneAnimation>("CheckDoneAnimation");
}

// ---------------------------------------------------------------- lifecycle

void CameraController::Start() {
  allowFollow = true;
  TakeOriginTimeFollow();
}

void CameraController::TakeOriginTimeFollow() {
  if (originTaken_) return;
  originTimeFollow = timeFollow;
  originTaken_ = true;
}

void CameraController::OnEnable() {
  CancelInvoke();
  Invoke("CheckDoneAnimation", kPollAnimation);
}

void CameraController::OnDisable() { CancelInvoke(); }

void CameraController::CallStart() {
  // A reset may come before this component's first frame; the template's follow time is the origin.
  TakeOriginTimeFollow();
  CancelInvoke();
  deltaPoint = engine::Vector3(0, 0, 0);
  deltaAngle = engine::Vector3(0, 0, 0);
  allowFollow = true;
  // Following waits for the menu animation again: left on, the spring would pull the camera into the
  // hero with the zero offset until the animation reaches its running pose.
  mesStartFollow = false;
  // Enabling the menu animation restarts it in its menu state; a start cue left from the last run
  // must not send it off again.
  if (engine::Animator* animator = MenuAnimation(Owner())) {
    animator->ResetTrigger(kPlayTrigger);
    animator->SetEnabled(true);
    // A reset in the middle of the sweep goes back to the menu view too.
    if (!animator->IsInState(kMenuState)) animator->Play(kMenuState);
  }
  ResetPointAngle();
  timeFollow = originTimeFollow;
  Invoke("CheckDoneAnimation", kPollAnimation);
}

void CameraController::ResetPointAngle() {
  engine::Transform& transform = GetTransform();
  transform.SetPosition(originPoint);
  transform.SetEulerAngles(originAngle);
}

void CameraController::CheckDoneAnimation() {
  // A camera without a menu animation is at its running pose already.
  engine::Animator* animator = MenuAnimation(Owner());
  if (animator && !animator->IsInState(kMenuRunState)) {
    // The play button's trigger goes to the main page's own animation; once the run has begun the
    // camera's menu view moves off to the running pose as well.
    if (Modules::statusGame != StatusGame::menu && animator->IsInState(kMenuState) &&
        !animator->IsTriggerSet(kPlayTrigger))
      animator->SetTrigger(kPlayTrigger);
    Invoke("CheckDoneAnimation", kPollAnimation);
    return;
  }
  objectFollow = Modules::mainCharacter;
  if (animator) {
    animator->ResetTrigger(kPlayTrigger);
    animator->SetEnabled(false);
  }
  // The start pose doubles as the offset from the hero, who stands at x = z = 0.
  deltaPoint = originPoint;
  originDeltaPoint = originPoint;
  deltaAngle = originAngle;
  mesStartFollow = true;
}

// ---------------------------------------------------------------- calls from the hero

void CameraController::ResetTimeFollow() { timeFollow = originTimeFollow; }

void CameraController::SetTimeFollow(float newTimeFollow) { timeFollow = newTimeFollow; }

void CameraController::ResetDeltaPoint() { deltaPoint = originDeltaPoint; }

void CameraController::UpdateDeltaPoint(const engine::Vector3& addMore) { deltaPoint += addMore; }

void CameraController::SetObjectFollow(engine::GameObject* newObject) { objectFollow = newObject; }

void CameraController::SetPointAngle(const engine::Vector3& newPoint, const engine::Vector3& newAngle, float timeStay,
                                     float newTimeFollow) {
  timeFollow = newTimeFollow;
  allowFollow = false;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(newPoint);
  transform.SetEulerAngles(newAngle);
  // A second parking replaces the first, and with it the first one's end.
  CancelInvoke("StartAllowFollow");
  Invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() { allowFollow = true; }

void CameraController::Shake(float seconds, float strength) {
  if (Modules::reducedMotion == 1) return;  // the player asked for a steady view
  if (seconds <= 0) return;
  shakeSeconds_ = shakeLeft_ = seconds;
  shakeStrength_ = strength;
  shakeClock_ = 0;
}

void CameraController::ApplyShake(engine::Transform& transform, float dt) {
  if (shakeLeft_ <= 0) return;
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  shakeClock_ += dt;
  // Two unrelated frequencies, dying away linearly: a jolt rather than a sway, and the same in
  // every replay of the run.
  const float fade = shakeStrength_ * shakeLeft_ / shakeSeconds_;
  shakeApplied_ = engine::Vector3(std::sin(shakeClock_ * 71.0f) * fade, std::sin(shakeClock_ * 53.0f + 1.3f) * fade, 0);
  transform.SetPosition(transform.Position() + shakeApplied_);
}

// ---------------------------------------------------------------- following

engine::Vector3 CameraController::FollowOffset(const engine::GameObject& followed) const {
  engine::Vector3 offset = deltaPoint;
  // Under a roof or in a tunnel the hoverbike is not allowed; flights and the bonus road keep the
  // full offset.
  const bool underRoof = !Modules::allowUseHoverbike && !Modules::useJumper && !Modules::useRocket &&
                         !Modules::useCable && Modules::statusGame != StatusGame::flyScene;
  if (!underRoof) return offset;
  const auto* hero = followed.GetComponent<HeroController>();
  if (!hero || hero->hideMeshBonus) return offset;
  offset.y = roof.OffsetY(deltaPoint.y, followed.GetTransform().Position().y);
  return offset;
}

bool CameraController::SightBlocked(const engine::Vector3& followed, const engine::Vector3& eye) {
  // Only a picture somebody sees needs a clear sight of the hero.
  if (!engine::Engine::Get().Watched()) return false;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return false;
  if (obstacleMask_ == 0) obstacleMask_ = engine::LayerMaskOf(engine::Engine::Get(), {kLayerBarrier});
  const engine::Vector3 from = followed + engine::Vector3(0, kSightHeight, 0);
  const engine::Vector3 toEye = eye - from;
  const float length = glm::length(toEye);
  if (length < 0.01f) return false;
  return physics->Raycast(from, toEye / length, length, obstacleMask_, engine::QueryTriggers::Ignore);
}

void CameraController::KeepEyeClear(engine::Vector3& position, float underPanel, bool& heldUnder) {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  if (obstacleMask_ == 0) obstacleMask_ = engine::LayerMaskOf(engine::Engine::Get(), {kLayerBarrier});
  physics->OverlapSphere(position, kEyeClearance, near_, obstacleMask_, engine::QueryTriggers::Ignore);
  for (const engine::Collider* collider : near_) {
    const engine::Bounds bounds = collider->GetBounds();
    if (bounds.min.y > underPanel + kEyeClearance) {
      // A board's panel the hero has left behind can still pass over the camera (it trails him by
      // a lane change and a spring): the eye stays under it instead of rising into it.
      // Never closer to the panel than the near plane's room, however high the hero's feet.
      const float under = std::min(underPanel, bounds.min.y - kEyeClearance);
      if (position.y > under) {
        position.y = under;
        velocityPoint.y = std::min(velocityPoint.y, 0.0f);
        heldUnder = true;
      }
    } else if (position.y < bounds.max.y + kEyeClearance) {
      // Something standing on the ground (a train's end the hero has just dropped from) passes
      // under the camera: the eye goes over it.
      position.y = bounds.max.y + kEyeClearance;
      velocityPoint.y = std::max(velocityPoint.y, 0.0f);
    }
  }
}

void CameraController::KeepUnderRoof(const engine::Vector3& followed, engine::Vector3& position) {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  if (groundMask_ == 0) groundMask_ = engine::LayerMaskOf(engine::Engine::Get(), {kLayerTerrain});
  // Looked for from the eye: a hero dropping into a tunnel's mouth can have his chest in the roof.
  const engine::Vector3 chest = followed + engine::Vector3(0, kSightHeight, 0);
  const engine::Vector3 toHero = chest - position;
  const float length = glm::length(toHero);
  if (length < 0.01f) return;
  engine::RaycastHit hit;
  if (!physics->Raycast(position, toHero / length, hit, length, groundMask_, engine::QueryTriggers::Ignore) ||
      !hit.collider)
    return;
  // Only a roof over the hero: the ground and the side walls never stand above his feet.
  const float roofBottom = hit.collider->GetBounds().min.y;
  if (roofBottom <= followed.y) return;
  position.y = std::min(position.y, roofBottom - kEyeClearance);
  velocityPoint.y = std::min(velocityPoint.y, 0.0f);
}

void CameraController::LateUpdate() {
  const float dt = engine::Engine::Get().Time().deltaTime;
  engine::Transform& ownTransform = GetTransform();
  // Out of the shake first: the follow works on the camera's steady pose.
  if (shakeApplied_ != engine::Vector3(0, 0, 0)) {
    ownTransform.SetPosition(ownTransform.Position() - shakeApplied_);
    shakeApplied_ = engine::Vector3(0, 0, 0);
  }
  Follow(dt);
  ApplyShake(ownTransform, dt);
}

void CameraController::KeepHeadInView(engine::GameObject& followed, engine::Vector3& position) {
  // Only the running hero: a gate's point or the bonus road's hidden hero need no such care.
  auto* hero = followed.GetComponent<HeroController>();
  if (!hero || hero->hideMeshBonus) return;
  // On the ground the follow offset frames him already.
  if (followed.GetTransform().Position().y - hero->GetGroundNear() < kAirborne) return;
  const engine::Vector3 head = followed.GetTransform().Position() + engine::Vector3(0, kHeadHeight, 0);
  const float ahead = head.z - position.z;
  if (ahead < 1) return;
  // A jump slows the spring to a second: without this the hero leaves the top of the view. The
  // camera rises just enough to keep his head below kHeadTopAngle above the view's centre line.
  const float pitch = GetTransform().EulerAngles().x;
  const float rise = std::tan(glm::radians(kHeadTopAngle - pitch)) * ahead;
  const float lowest = head.y - rise;
  if (position.y >= lowest) return;
  position.y = lowest;
  velocityPoint.y = std::max(velocityPoint.y, 0.0f);
}

void CameraController::Follow(float dt) {
  if (!mesStartFollow || !objectFollow || !allowFollow) return;
  const engine::GameObject& followed = *objectFollow;
  const engine::Transform& target = followed.GetTransform();
  engine::Transform& transform = GetTransform();

  const engine::Vector3 offset = FollowOffset(followed);
  engine::Vector3 aimPoint = target.Position() + offset;
  engine::Vector3 position = transform.Position();
  const bool blocked = SightBlocked(target.Position(), aimPoint) || SightBlocked(target.Position(), position);
  bool heldUnder = false;
  if (blocked) {
    // An obstacle the hero has just rolled under would pass through the camera and fill the view:
    // duck under it at once rather than spring down through it.
    // Measured from the running surface: a hero who jumps as he comes out from under would
    // otherwise lift the camera into the panel.
    auto* hero = objectFollow->GetComponent<HeroController>();
    const float feet = hero ? std::min(target.Position().y, hero->GetGroundNear()) : target.Position().y;
    aimPoint.y = std::min(aimPoint.y, feet + kUnderPanelHeight);
    if (position.y > aimPoint.y) {
      position.y = aimPoint.y;
      velocityPoint.y = 0;
      // Looking up the track as it drops, so the hero stays framed.
      engine::Vector3 angles = transform.EulerAngles();
      if (angles.x > kDuckPitch) {
        angles.x = kDuckPitch;
        velocityRotate.x = 0;
        transform.SetEulerAngles(angles);
      }
    }
  }
  position = SmoothDamp(position, aimPoint, velocityPoint, timeFollow, dt);
  // A jump slows the spring to a second; with a lane change in it the hero would leave the side of
  // the view: the eye keeps up across.
  if (followed.GetComponent<HeroController>()) {
    const float ahead = target.Position().z - position.z;
    const float most = std::tan(glm::radians(kSideAngle)) * std::max(ahead, 1.0f);
    const float centre = aimPoint.x;
    if (std::fabs(position.x - centre) > most) {
      position.x = centre + (position.x > centre ? most : -most);
      velocityPoint.x = 0;
    }
  }
  if (!blocked) {
    const engine::Vector3 steady = position;
    KeepHeadInView(*objectFollow, position);
    // Never raised into an obstacle the hero is passing under.
    if (position.y != steady.y && SightBlocked(target.Position(), position)) position = steady;
  }
  // Whatever the spring asked for, the near plane never cuts into an obstacle.
  {
    auto* hero = objectFollow->GetComponent<HeroController>();
    const float feet = hero ? std::min(target.Position().y, hero->GetGroundNear()) : target.Position().y;
    KeepEyeClear(position, feet + kUnderPanelHeight, heldUnder);
  }
  // Coming down from a flight as the hero runs into a tunnel, the spring would leave the eye above
  // the roof, and the roof would fill the view: the eye drops under it at once.
  KeepUnderRoof(target.Position(), position);
  transform.SetPosition(position);

  engine::Vector3 aim = target.EulerAngles() + deltaAngle;
  // Ducked under a board, the camera looks up the track rather than down at the hero's feet.
  if (blocked) aim.x = std::min(aim.x, kDuckPitch);
  const engine::Vector3 current = NearestTurn(transform.EulerAngles(), aim);
  engine::Vector3 angles = SmoothDamp(current, aim, velocityRotate, timeFollow, dt);
  // Held under a panel or ducked under a board, the camera cannot rise with a jump: it tilts up
  // instead, so the hero's head stays below the score panels.
  const engine::Vector3 head = target.Position() + engine::Vector3(0, kHeadHeight, 0);
  const float ahead = head.z - position.z;
  if ((heldUnder || blocked) && ahead > 1) {
    const float highestPitch = std::max(-kHeadTopAngle, kHeadTopAngle - glm::degrees(std::atan2(head.y - position.y, ahead)));
    if (angles.x > highestPitch) {
      angles.x = highestPitch;
      velocityRotate.x = 0;
    }
  }
  transform.SetEulerAngles(angles);
}

}  // namespace game
