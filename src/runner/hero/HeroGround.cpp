// The hero's body: forces, the ground probes, falls and landings.
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"

namespace game {
namespace {

const engine::Vector3 kDown(0, -1, 0);
// How far above its feet the hero looks for rising ground: more than a step's climb up a ramp at
// top speed, well below a low barrier's top.
constexpr float kGroundFollowReach = 0.9f;

}  // namespace

void HeroController::AddForceHero(float value) {
  RemoveForceHero(false);
  if (!body_) return;
  body_->AddForce(engine::Vector3(0, -value * Modules::speedGame * numSpeedAct, 0), engine::ForceMode::VelocityChange);
  body_->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
  if (!body_) return;
  body_->SetVelocity(engine::Vector3(0));
  body_->SetAngularVelocity(engine::Vector3(0));
  if (sleep) body_->Sleep();
}

void HeroController::SetRigibodyNormal() {
  if (!body_) return;
  body_->SetKinematic(false);
  body_->SetUseGravity(true);
  body_->SetInterpolate(true);
}

bool HeroController::CheckNearGround(float heightCheck) {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  const engine::Vector3 origin = pointCheckRay ? pointCheckRay->GetTransform().Position() : GetTransform().Position();
  engine::RaycastHit hit;
  if (!physics || !physics->Raycast(origin, kDown, hit)) return true;
  if (GroundTrapLink* trap = FindLink<GroundTrapLink>(hit.gameObject)) return !trap->GetStatusTrap();
  return std::abs(hit.point.y - origin.y) <= heightCheck;
}

float HeroController::GetGroundNear() {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return 0;
  const int terrainLayer = engine::Engine::Get().LayerIndex(kLayerTerrain);
  const float startY = pointCheckRay ? pointCheckRay->GetTransform().Position().y : GetTransform().Position().y;
  engine::Vector3 origin(0, startY, 0);
  engine::RaycastHit hit;
  for (int cast = 0; cast < 6; ++cast) {
    if (!physics->Raycast(origin, kDown, hit) || !hit.gameObject) return 0;
    const auto* barrier = hit.gameObject->GetComponent<BarrierInformation>();
    if ((hit.gameObject->Layer() == terrainLayer && !barrier) || (barrier && barrier->neverDestroy)) return hit.point.y;
    origin = engine::Vector3(0, hit.point.y - 0.1f, 0);  // look again just below what was met
  }
  return 0;
}

void HeroController::FollowGroundUp() {
  // The track is moved to the hero a step at a time, so a ramp comes up under the hero's body
  // instead of lifting it: left to the physics alone, the hero sinks into the slope and, at top
  // speed, meets the train's end below its roof. On rising ground the hero is set on the surface.
  // Below the road the hero is falling off it (the bonus road's tiles drop away): it is left to fall.
  if (Modules::statusGame != StatusGame::play || mesStartJump || !body_ || body_->IsKinematic() ||
      !body_->UseGravity())
    return;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  const engine::Vector3 feet = GetTransform().Position();
  if (feet.y < -0.1f) return;
  const int terrainLayer = engine::Engine::Get().LayerIndex(kLayerTerrain);
  engine::Vector3 origin(feet.x, feet.y + kGroundFollowReach, feet.z);
  engine::RaycastHit hit;
  for (int cast = 0; cast < 4; ++cast) {
    if (!physics->Raycast(origin, kDown, hit) || !hit.gameObject) return;
    if (hit.gameObject->Layer() == terrainLayer && !hit.gameObject->GetComponent<BarrierInformation>()) break;
    origin.y = hit.point.y - 0.05f;  // a pick-up or a board over the lane: look below it
    if (origin.y <= feet.y) return;
  }
  const float rise = hit.point.y - feet.y;
  if (rise <= 0.01f || rise > kGroundFollowReach) return;
  PlaceHero(engine::Vector3(feet.x, hit.point.y, feet.z));
  engine::Vector3 velocity = body_->Velocity();
  if (velocity.y < 0) {
    velocity.y = 0;
    body_->SetVelocity(velocity);
  }
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
  const StatusGame status = Modules::statusGame;
  if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || InItemFlight() || mesStartJump)
    return false;
  SetRigibodyNormal();
  if (addFore) AddForceHero(7);
  if (checkDown && !CheckNearGround(5.5f) && !isDown) {
    checkFalling = true;
    SetAniFalling();
    return true;
  }
  return false;
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
  if (!isDown) return false;
  handleJumpSkisWall = 0;
  if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->RemoveSpeedSlow();
  isDown = false;
  SetColliderRolled(false);
  return SetFallingAfterAction(addFore, checkDown);
}

void HeroController::SetAniFalling() {
  if (const engine::ClipHandle* clip = FallClipOf(typeAniRun))
    CallAniNew(*clip, AniAt(TypeAniRun::fallNormal, AniOffset(typeAniRun, TypeAniRun::runNormal)), false, 1, 0, -1);
  statusHero = StatusHero::fall;
}

void HeroController::SetAniAfterFall() {
  if (Modules::useSkis && Modules::useMagnet)
    typeAniRun = TypeAniRun::runSkisMagnet;
  else if (Modules::useSkis)
    typeAniRun = TypeAniRun::runSkis;
  else if (Modules::useMagnet)
    typeAniRun = TypeAniRun::runMagnet;
  else
    typeAniRun = TypeAniRun::runNormal;
}

void HeroController::HandleOnTerrain() {
  oldPointBefore = LanePoint(numberLaneOld);
  mesStartJump = false;
  doneJumpHero = true;
  checkFalling = false;
  ResetCameraFollow();
  statusHero = StatusHero::run;
}

}  // namespace game
