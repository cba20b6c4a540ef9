// The hero's body: forces, the ground probes, falls and landings.
#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "track/TerrainController.h"

namespace game {
namespace {

const engine::Vector3 kDown(0, -1, 0);
// How far above its feet the hero looks for rising ground: more than a step's climb up a ramp at
// top speed, well below a low barrier's top.
constexpr float kGroundFollowReach = 0.9f;
// Heights over the feet at which a falling hero looks ahead for a roof: from a roof's thickness
// under his feet (he would come down on it or into it) to the top of his head. Then the top of his
// head, the room he keeps under a roof, and how many seconds of track ahead he looks.
constexpr float kRoofProbes[] = {-4.0f, -3.0f, -2.0f, -1.0f, 0.2f, 1.0f, 2.0f};
constexpr float kHeadTop = 2.0f;
constexpr float kRoofHeadRoom = 0.15f;
constexpr float kRoofLookSeconds = 0.6f;

// The track's speed towards the hero, in units a second (the chain sits on the main camera).
float TrackSpeed(const engine::GameObject* camera) {
  const auto* chain = camera ? camera->GetComponent<TerrainController>() : nullptr;
  const float perUnit = chain ? chain->numEditSpeed : 25;
  return std::max(1.0f, perUnit * Modules::speedGame * Modules::speedAddMoreUse);
}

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

void HeroController::DropUnderRoofAhead() {
  // Coming down from a flight just as a tunnel arrives, the hero would fall through the front of
  // its roof, and for some frames the roof would hide his body: he comes down faster, so that he
  // is under it by the time it reaches him.
  if (Modules::statusGame != StatusGame::play || mesStartJump || !body_ || body_->IsKinematic() ||
      !body_->UseGravity())
    return;
  engine::Vector3 velocity = body_->Velocity();
  if (velocity.y >= 0) return;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  if (terrainMask_ == 0) terrainMask_ = engine::LayerMaskOf(engine::Engine::Get(), {kLayerTerrain});
  const engine::Vector3 feet = GetTransform().Position();
  const float speed = TrackSpeed(camera_.Get());
  const float reach = speed * kRoofLookSeconds;
  float nearest = reach, roofBottom = 0;
  for (float probe : kRoofProbes) {
    engine::RaycastHit hit;
    if (!physics->Raycast(feet + engine::Vector3(0, probe, 0), engine::Vector3(0, 0, 1), hit, reach, terrainMask_,
                          engine::QueryTriggers::Ignore) ||
        !hit.collider || hit.collider->Owner().GetComponent<BarrierInformation>())
      continue;
    // Only a roof: the walls and rising ground stand on the road, far under a falling hero.
    const float bottom = hit.collider->GetBounds().min.y;
    if (bottom < kHeadTop + kRoofHeadRoom || bottom <= feet.y + kRoofProbes[0] || hit.distance >= nearest) continue;
    nearest = hit.distance;
    roofBottom = bottom;
  }
  if (roofBottom <= 0) return;
  const float drop = feet.y + kHeadTop + kRoofHeadRoom - roofBottom;
  if (drop <= 0) return;
  const float dt = std::max(engine::Engine::Get().Time().deltaTime, 1e-3f);
  const float fall = -drop / std::max(nearest / speed, dt);
  if (fall >= velocity.y) return;
  velocity.y = fall;
  body_->SetVelocity(velocity);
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
