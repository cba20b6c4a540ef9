// The hero's physics contacts: classification, landing, leaving the ground and the push-back into
// the old lane after a side contact.
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/ContactClassifier.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"

namespace game {

// Gathers what is known about the contact into ContactFacts, lets ClassifyContact name the side
// that was hit, and then acts on that side alone.
void HeroController::OnCollisionEnter(const engine::Collision& collision) {
  if (onlyShowMenu > 0 || !collision.gameObject) return;
  engine::GameObject& other = *collision.gameObject;
  // Obstacle data and shape sit on the collider's own object; events come from its body's object.
  engine::GameObject& touched = collision.collider ? collision.collider->Owner() : other;
  const StatusGame status = Modules::statusGame;
  if (status != StatusGame::play && status != StatusGame::flyScene) {
    // No reaction is due yet, but the surface is remembered so that OnCollisionExit can recognise
    // it once play begins.
    checkEnterExitCol = collision.otherObjectId;
    return;
  }

  // Set for a contact on any side and before the flight check, so touching a wall also makes the
  // next jump possible.
  doneJumpHero = true;
  // In flyScene the value must survive, because the bottom case below compares it with
  // balloonDriver. During a wall ride it is kept as well.
  if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
  const BarrierInformation* barrier = touched.GetComponent<BarrierInformation>();

  ContactFacts facts;
  facts.rolling = isDown;
  facts.heroZ = GetTransform().Position().z;
  facts.oldPointX = oldPointBefore.x;
  facts.objectPosition = touched.GetTransform().Position();
  facts.objectScaleY = touched.GetTransform().LocalScale().y;
  if (barrier) {
    facts.isBarrier = true;
    facts.typeBarrier = barrier->typeBarrier;
    facts.isWallLeft = barrier->isWallLeft;
    facts.isWallRight = barrier->isWallRight;
  }
  if (collision.ContactCount() > 0) {
    // Only the last contact point is used. It is expressed relative to myCollider, which
    // SetColliderRolled shrinks and lowers, or relative to the hero when there is no such
    // collider.
    const engine::Vector3 point = collision.GetContact(collision.ContactCount() - 1).point;
    const engine::Transform& frame = myCollider ? myCollider->GetTransform() : GetTransform();
    facts.hasPoint = true;
    facts.localPoint = frame.InverseTransformPoint(point);
    facts.pointWorldY = point.y;
  }
  typeCollider = ClassifyContact(facts);
  // Only a surface under the hero is remembered. If a grazed wall were stored too, moving away
  // from it would look like leaving the ground in OnCollisionExit.
  if (typeCollider == TypeCollider::bottom) checkEnterExitCol = collision.otherObjectId;

  // Nothing stumbles or crashes during an item flight.
  if (InItemFlight()) return;
  HeroRunOutcomes* outcomes = Outcomes();
  switch (typeCollider) {
    case TypeCollider::bottom:
      // Without a fall in progress, a new piece of ground needs no landing; the hero simply runs
      // on across it.
      if (!checkFalling) break;
      if (status == StatusGame::flyScene) {
        if (mesAniRunNow == TypeAniRun::balloonDriver) {
          if (outcomes) outcomes->LandBalloon(other);
        } else {
          // The balloon was taken in mid-air: the hero lands and waits for the balloon to lift it.
          HandleOnTerrain();
        }
        break;
      }
      HandleOnTerrain();
      if (!isDown) SetReturnRunBasic(false);
      // Comes last, so a queued swipe starts from the restored run state and its clip is not
      // replaced by the landing.
      AutoControlLast();
      break;
    case TypeCollider::left:
    case TypeCollider::right: HandleSideContact(typeCollider == TypeCollider::left, barrier); break;
    case TypeCollider::front:
      if (outcomes) outcomes->ColliderFront(barrier);
      break;
    case TypeCollider::slower:
      if (outcomes) outcomes->ColliderObjectSlowSpeed();
      break;
    case TypeCollider::top: break;
  }
}

void HeroController::HandleSideContact(bool leftSide, const BarrierInformation* barrier) {
  // The order of the tests matters: a contact during a push-back is a crash, one during a wall
  // ride is ignored, and only then can a wall that supports the board start a ride. What remains
  // is a stumble with a push-back.
  if (!doneBackHero) {
    CrashWhileBack();
    return;
  }
  if (handleJumpSkisWall != 0) return;
  HeroRunOutcomes* outcomes = Outcomes();
  if (barrier && barrier->supportSkis && Modules::useSkis) {
    if (outcomes) outcomes->StartSkisWallRide(leftSide);
    return;
  }
  if (outcomes) outcomes->ColliderObjectSlowSpeed();
  // The list has to be filled before the push-back starts, since RunBackHero tests the hero
  // against it on each step.
  GetCollWhenBack();
  HandleBackHero(1);
}

// A second side contact, or ending up inside an obstacle, while being pushed back.
void HeroController::CrashWhileBack() {
  HeroRunOutcomes* outcomes = Outcomes();
  if (!outcomes) return;
  if (Modules::useSkis)
    outcomes->RebornSkis();
  else
    outcomes->ColliderWithBarrier(TypeFalling::backScene);
}

void HeroController::OnCollisionExit(const engine::Collision& collision) {
  if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
  // Only losing the remembered surface counts; parting from a wall or another obstacle is ignored.
  if (collision.otherObjectId != checkEnterExitCol) return;
  // While changing lanes, jumping or being pushed back, the hero may leave the ground without this
  // being a fall.
  if (!doneMoveLeftRight || !doneJumpHero || !doneBackHero) return;
  // Left the surface stood on: push down, and fall when there is no ground close below.
  SetRigibodyNormal();
  AddForceHero(7);
  // Ground within 5.5 keeps the run going, so a small step or a seam between two pieces does not
  // start the falling clip. A rolling hero is not switched to falling either.
  if (!isDown && !CheckNearGround(5.5f)) {
    checkFalling = true;
    SetAniFalling();
    ResetCameraFollow();
  }
}

// ---------------------------------------------------------------- push-back

void HeroController::GetCollWhenBack() {
  // Cleared before the physics check, so without a physics system the list is empty and no
  // obstacle of an earlier push-back is tested again.
  listCollCheck.clear();
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;
  const int barrierLayer = engine::Engine::Get().LayerIndex(kLayerBarrier);
  // A single snapshot with radius 15, filtered to the barrier layer. It is not refreshed during
  // the push-back; entries that have become empty by then are skipped in RunBackHero.
  physics->OverlapSphere(GetTransform().Position(), 15, overlapScratch_);
  for (engine::Collider* collider : overlapScratch_)
    if (collider->Owner().Layer() == barrierLayer) listCollCheck.emplace_back(collider);
}

void HeroController::BackHero(float timeMore) {
  RemoveForceHero(true);
  numberLaneNew = numberLaneOld;
  speedBack = numSpeedAct * speedMoveBack * timeMore;
  // Direction of the way back along x. At x 3 with the old lane at 0 it is -1, so the hero goes
  // left; at equal x it is 1, and the first step already finishes.
  sightCheckBack = GetTransform().Position().x > oldPointBefore.x ? -1 : 1;
  doneBackHero = false;
  if (body_) {
    body_->SetKinematic(false);
    // Without gravity the hero slides sideways at its present height; SetDoneBackHero restores the
    // normal body and pushes the hero down again.
    body_->SetUseGravity(false);
    body_->SetInterpolate(true);
  }
  mesStartMove = false;  // the lane change is abandoned
  mesStartBack = true;
}

// Does nothing while a push-back is already running, so its speed and direction stay. BackHero has
// no such guard and would start over.
void HeroController::HandleBackHero(float timeMore) {
  if (!doneBackHero) return;
  BackHero(timeMore);
  // The interrupted lane change counts as finished; otherwise side swipes would still be refused
  // after the push-back.
  doneMoveLeftRight = true;
  stopMoveLeftRight = true;
}

void HeroController::RunBackHero(float dt) {
  if (Modules::statusGame == StatusGame::flyScene) {
    mesStartBack = false;
    return;
  }
  if (!mesStartBack) return;
  const engine::Vector3 position = GetTransform().Position();
  for (const auto& collider : listCollCheck) {
    // Tests the hero's position, a single point, against the bounds. Brushing an obstacle with the
    // collider is therefore not enough; the hero has to be inside it.
    if (!collider || !collider->GetBounds().Contains(position)) continue;
    // Pushed into an obstacle.
    if (Modules::useSkis) {
      // mesStartBack stays on here, so after the board is spent the hero still travels to the old
      // lane. The crash branch switches it off.
      if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->RebornSkis();
    } else {
      if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->ColliderWithBarrier(TypeFalling::backScene);
      mesStartBack = false;
    }
    // One hit per step is enough: overlapping obstacles must not cause several crashes at once.
    break;
  }
  const engine::Vector3 target(oldPointBefore.x, position.y, 0);
  const engine::Vector3 moved = engine::MoveTowards(position, target, speedBack * dt);
  PlaceHero(moved);
  // Positive as long as the lane lies ahead. Moving left (-1) to 0, a hero at 0.5 gives (0 - 0.5)
  // * -1 = 0.5 and goes on; at 0 the product is 0 and the push-back is done.
  if ((target.x - moved.x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
  // The slowdown from the stumble ends together with the push-back.
  if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->RemoveSpeedSlow();
  handleJumpSkisWall = 0;
  mesStartBack = false;
  doneBackHero = true;
  const StatusGame status = Modules::statusGame;
  // The flags are cleared in these states too, but position and body are left alone, because a
  // flight or a scene is moving the hero.
  if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || InItemFlight()) return;
  // Puts the hero exactly on the old lane, with z back at 0, whatever the last step left over.
  PlaceHero(engine::Vector3(oldPointBefore.x, HeroY(), 0));
  SetRigibodyNormal();
  // Only the plain run gets a glance to the side; other run variants keep their own clip.
  if (status == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
    if (engine::Engine::Get().Rand().Range(0, 2) == 0)
      CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, -1);
    else
      CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, -1);
  }
  AddForceHero(7);
}

}  // namespace game
