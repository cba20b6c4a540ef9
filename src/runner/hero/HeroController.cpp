/*
 * Runs the hero frame by frame and through its lifecycle: set-up, a fresh start, use as a menu
 * figure and the end of a run off the track. Update calls the movement steps in a fixed order;
 * they work on shared flags such as mesStartBack and doneBackHero, which the swipe commands and
 * contact handlers set. Only after the steps is the resulting position checked against the limits
 * of the track. ReStart brings flags, lane, position and scheduled calls back to a known state
 * before a run. Awake must have recorded the collider's original size before SetColliderRolled is
 * used.
 */
#include "runner/hero/HeroController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/Modules.h"

namespace game {

void HeroController::Awake() {
  // A clip player that is already assigned wins; the hero's own object is searched only when there
  // is none.
  if (!aniHero) aniHero = Owner().GetComponent<engine::ClipPlayer>();
  body_ = Owner().GetComponent<engine::RigidBody>();
  if (myCollider) {
    const engine::Transform& collider = myCollider->GetTransform();
    // Recorded once, while the collider is upright. SetColliderRolled computes from these values
    // and not from the current ones, so repeated rolls do not shrink the collider further.
    originScaleY = collider.LocalScale().y;
    originScaleX = collider.LocalScale().x;
    originPointY = collider.LocalPosition().y;
  }
}

void HeroController::Start() {
  if (!camera_) camera_ = engine::Engine::Get().Find("MainCamera");
}

// A reference added to the class has to be added to this list as well, or the visitor will not see
// it.
void HeroController::VisitRefs(engine::RefVisitor& visitor) {
  visitor(listObjectHide, modelIdelStun, modelIdelWin, modelIdelLose, aniHero, pointCheckRay, pointShowHero, mySkis,
          myCollider, listCollCheck, itemCamera, skisHide, skisNow, myHotAirBalloon, body_, camera_);
}

void HeroController::BindMethods(engine::MethodTable& table) {
  table.Bind<&HeroController::ReStart>("ReStart");
  table.Bind<&HeroController::SetupShowMenu>("SetupShowMenu");
  table.Bind<&HeroController::MoveLeft>("MoveLeft");
  table.Bind<&HeroController::MoveRight>("MoveRight");
  table.Bind<&HeroController::MoveUp>("MoveUp");
  table.Bind<&HeroController::MoveDown>("MoveDown");
  table.Bind<&HeroController::JumpHero>("JumpHero");
  table.Bind<&HeroController::SetLaneFollowItem>("SetLaneFollowItem");
  table.Bind<&HeroController::BackHero>("BackHero");
  table.Bind<&HeroController::HandleBackHero>("HandleBackHero");
  table.Bind<&HeroController::FlyBalloon>("FlyBalloon");
  table.Bind<&HeroController::SetFallBalloon>("SetFallBalloon");
  table.Bind<&HeroController::RemoveGuide>("RemoveGuide");
}

// ---------------------------------------------------------------- frame step

void HeroController::Update() {
  // Menu figures are left out as well: SetupShowMenu has destroyed their body and collider, and
  // they do not run.
  if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
  const float dt = engine::Engine::Get().Time().deltaTime;
  ReturnRunBasic();
  RunMoveHero(dt);
  RunJumpHero(dt);
  FollowGroundUp();
  DropUnderRoofAhead();
  // Placed after the lane change and the jump, so the push-back starts from the position those
  // steps have left.
  RunBackHero(dt);
  RunFlyBalloon(dt);
  // The hero is placed through its transform, so its body may fall asleep; waking it keeps it in
  // the simulation.
  if (body_ && body_->IsSleeping()) body_->WakeUp();

  const engine::Vector3 position = GetTransform().Position();
  // A balloon let go over a gap falls for ever otherwise.
  if (Modules::statusGame == StatusGame::flyScene && !mesFlyBalloon && position.y < -50) {
    LeaveTrack();
    return;
  }
  if (Modules::statusGame != StatusGame::play) return;
  // Tested before the general limit. Falling off the bonus road at -5 leads back from it, whereas
  // waiting for -50 would end the run.
  if (Modules::useBonus && position.y < -5) {
    if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->SetDownBonusRoad(0);
    return;
  }
  // Past 10 on either side the hero is off the track, just as it is below -50.
  if (position.y < -50 || position.x > 10 || position.x < -10) LeaveTrack();
}

void HeroController::LeaveTrack() {
  engine::Log::Info("the hero has left the track; the run ends");
  Modules::startViewOnline = false;
  if (Modules::networkManager) Modules::networkManager->SendMessage("ResetRoom");
  // Set before HandleGameOver, so the game-over code already sees the new state. It also prevents
  // a repeat, because Update calls this method only in flyScene or play.
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();
}

// ---------------------------------------------------------------- lifecycle

void HeroController::ReStart() {
  if (onlyShowMenu > 0) return;
  if (!camera_) camera_ = engine::Engine::Get().Find("MainCamera");
  ResetCameraFollow();
  // The movement flags are cleared before the hero is placed, so that no half-finished jump, lane
  // change or push-back pulls it away from the start position.
  ResetStatus();
  ResetDown(false, false);
  numberLaneOld = 0;
  numberLaneNew = 0;
  handleJumpSkisWall = 0;
  addMoreMove = 0;
  // LanePoint keeps the current height, so this centres the hero only in x and z; the push of 7
  // further down brings it to the ground.
  PlaceHero(LanePoint(0));
  // Must follow PlaceHero, since the push-back uses this point's x as its target.
  oldPointBefore = GetTransform().Position();
  overBonusRoad = false;
  checkFalling = false;
  AddForceHero(7);
  typeAniRun = TypeAniRun::runNormal;
  statusHero = StatusHero::run;
  CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
  // Comes before the two calls below are scheduled. The other way round it would cancel them;
  // without it, those of the previous run would go on beside the new ones.
  CancelHeroCalls();
  InvokeOnHero("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), 0);
  InvokeOnHero("CheckCeintBlock", 0.5f, 0.5f);
}

// The flags work in pairs: mesStart marks a movement to be carried out, done one that has
// finished. All done flags true means that no swipe is refused on their account.
void HeroController::ResetStatus() {
  mesStartMove = false;
  mesStartJump = false;
  mesStartBack = false;
  doneMoveLeftRight = true;
  doneJumpHero = true;
  doneBackHero = true;
}

void HeroController::SetupShowMenu(int indexValue) {
  onlyShowMenu = indexValue;
  // The value works in levels: below 1 only stores it, 1 removes body and collider, and 2 or more
  // also removes the shadow. The removal is not undone by a later call with 0.
  if (indexValue < 1) return;
  engine::Engine& engine = engine::Engine::Get();
  if (body_) engine.Destroy(body_.Get());
  if (myCollider) engine.Destroy(myCollider.Get());
  if (indexValue >= 2)
    if (engine::Component* shadow = FindComponentByType(&Owner(), "ShadowFixed")) engine.Destroy(shadow);
}

// ---------------------------------------------------------------- helpers

bool HeroController::InItemFlight() const { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

float HeroController::HeroY() const { return GetTransform().Position().y; }

engine::Vector3 HeroController::LanePoint(int lane) const {
  // With moveLeftRight at 3, the lanes -1, 0 and 1 lie at x -3, 0 and 3.
  return engine::Vector3(static_cast<float>(lane) * moveLeftRight, HeroY(), 0);
}

void HeroController::PlaceHero(const engine::Vector3& position) { GetTransform().SetPosition(position); }

void HeroController::SetColliderRolled(bool rolled) {
  if (!myCollider) return;
  engine::Transform& collider = myCollider->GetTransform();
  engine::Vector3 scale = collider.LocalScale();
  engine::Vector3 position = collider.LocalPosition();
  // Height and centre are halved together so the lower edge stays put. A collider 2 high centred
  // at 1 reaches from 0 to 2; rolled it is 1 high, centred at 0.5, and reaches from 0 to 1.
  scale.y = rolled ? originScaleY * 0.5f : originScaleY;
  position.y = rolled ? originPointY * 0.5f : originPointY;
  collider.SetLocalScale(scale);
  collider.SetLocalPosition(position);
}

}  // namespace game
