#include "runner/chaser/EnemyController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {
namespace {

size_t QueueLength(int timeDelayFollow) { return static_cast<size_t>(std::max(1, timeDelayFollow)); }

}  // namespace

void EnemyController::VisitRefs(engine::RefVisitor& visitor) { visitor(aniEnemy, myHero); }

void EnemyController::BindMethods(engine::MethodTable& table) {
  table.Bind<&EnemyController::ReStart>("ReStart");
  table.Bind<&EnemyController::SetNearFarPoint>("SetNearFarPoint");
  table.Bind<&EnemyController::ShowMesh>("ShowMesh");
  table.Bind<&EnemyController::HideMesh>("HideMesh");
}

void EnemyController::Start() {
  if (!aniEnemy) aniEnemy = Owner().GetComponent<engine::ClipPlayer>();
  stepHero.Reset(QueueLength(timeDelayFollow));
  aniHero.Reset(QueueLength(timeDelayFollow));
  CallAniNew(aniIdleStart, StatusHero::idle, true, 1, 0, -1);
}

// ---------------------------------------------------------------- placing

void EnemyController::ReStart(bool firstStart) {
  overGame = false;
  stepHero.Reset(QueueLength(timeDelayFollow));
  aniHero.Reset(QueueLength(timeDelayFollow));
  SetNearFarPoint(true);
  myHero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
  if (!myHero) engine::Log::Warning("the chaser restarts without a hero to follow; it stands still");
  detalPoint = HeroPosition() - GetTransform().Position();
  if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  engine::Transform& transform = GetTransform();
  const engine::Vector3 current = transform.Position();
  const bool near = Modules::distanceEnemy < 2;
  // Without a hero the chaser keeps its own height.
  const float y = Modules::mainCharacter ? Modules::mainCharacter->GetTransform().Position().y : current.y;
  const engine::Vector3 placed(newPointX ? pointX : current.x, y, near ? pointZNear : pointZFar);
  transform.SetPosition(placed);
  pointNewEnemy = placed;
  if (near)
    ShowMesh();
  else
    HideMesh();
}

void EnemyController::ShowMesh() {
  // The bonus road hides the chaser; it comes back only when the road is over.
  if (Modules::useBonus) return;
  for (size_t i = 0; i < Owner().ChildCount(); ++i) Owner().GetChild(i)->SetActive(true);
}

void EnemyController::HideMesh() {
  for (size_t i = 0; i < Owner().ChildCount(); ++i) Owner().GetChild(i)->SetActive(false);
}

engine::Vector3 EnemyController::HeroPosition() const {
  if (myHero) return myHero->GetTransform().Position();
  return GetTransform().Position();
}

// ---------------------------------------------------------------- following

bool EnemyController::Following() const {
  if (engine::Engine::Get().Time().timeScale == 0) return false;
  const StatusGame status = Modules::statusGame;
  return status != StatusGame::menu && status != StatusGame::start && status != StatusGame::pause;
}

// Records the hero and replays the entry recorded timeDelayFollow - 1 steps before the newest.
void EnemyController::FixedUpdate() {
  if (!Following() || !myHero) return;
  const HeroController& hero = *myHero;
  const size_t length = QueueLength(timeDelayFollow);
  if (stepHero.Capacity() != length) {
    // The delay was changed since the restart: start recording afresh at the new length.
    stepHero.Reset(length);
    aniHero.Reset(length);
  }
  stepHero.Push(hero.GetTransform().Position());
  aniHero.Push(hero.statusHero);
  if (stepHero.Size() < length) return;

  engine::Vector3 point = stepHero.Oldest() - detalPoint;
  // After a crash the chaser keeps to the lane the hero was leaving, at his usual side of it: in the
  // lane's middle he would stand squarely between the camera and the fallen hero.
  if (Modules::statusGame == StatusGame::over) point.x = hero.GetOldPoint().x - detalPoint.x;
  pointNewEnemy = engine::Vector3(point.x, point.y, GetTransform().Position().z);
  mesRunAniNow = aniHero.Oldest();
  stepHero.PopOldest();
  aniHero.PopOldest();
}

void EnemyController::Update() {
  if (!Following()) return;
  const float dt = engine::Engine::Get().Time().deltaTime;
  const StatusGame status = Modules::statusGame;

  if ((status == StatusGame::over || status == StatusGame::stop) && !overGame) ReactToRunEnd();

  if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
    oldDistanceEnemy = Modules::distanceEnemy;
    MoveNearFarFollow();
  }
  RunMoveNearFarFollow(dt);

  engine::Transform& transform = GetTransform();
  const engine::Vector3 current = transform.Position();
  const engine::Vector3 target(pointNewEnemy.x, pointNewEnemy.y, current.z);
  transform.SetPosition(current + (target - current) * engine::Clamp01(20 * dt));

  if (mesRunAniNow != mesRunAniOld && status == StatusGame::play) {
    PlayAnimation();
    mesRunAniOld = mesRunAniNow;
  }
  ReturnRunBasic();
}

void EnemyController::ReactToRunEnd() {
  if (!myHero) return;
  switch (myHero->statusHero) {
    case StatusHero::fallC:
      CallAniNew(aniAttack, StatusHero::fallC, false, 1, 0, -1);
      break;
    case StatusHero::fallB:
      CallAniNew(aniStan, StatusHero::fallB, false, 1, 0, -1);
      break;
    case StatusHero::fallA:
      CallAniNew(aniStan, StatusHero::fallA, false, 1, 0, -1);
      break;
    default:
      return;  // the crash state has not reached the hero yet; look again next frame
  }
  overGame = true;
}

// ---------------------------------------------------------------- depth moves

void EnemyController::MoveNearFarFollow() {
  speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
  if (oldDistanceEnemy == 2) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
    pointFinalMove = pointZFar;
    sightCheckMove = -1;
  } else if (oldDistanceEnemy == 1) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
    pointFinalMove = pointZNear;
    sightCheckMove = 1;
    ShowMesh();
  } else {
    // Only near and far have a depth; any other distance would send the chaser to a stale target.
    engine::Log::Warningf("the chaser has no depth for distance %d; it stays where it is", oldDistanceEnemy);
    return;
  }
  mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow(float dt) {
  if (!mesMoveNearFar) return;
  engine::Transform& transform = GetTransform();
  const engine::Vector3 current = transform.Position();
  const engine::Vector3 moved =
      engine::MoveTowards(current, engine::Vector3(current.x, current.y, pointFinalMove), speedMove * dt);
  transform.SetPosition(moved);
  if ((pointFinalMove - moved.z) * static_cast<float>(sightCheckMove) <= 0) {
    mesMoveNearFar = false;
    // Hidden only once it has dropped back out of sight.
    if (oldDistanceEnemy == 2) HideMesh();
  }
}

}  // namespace game
