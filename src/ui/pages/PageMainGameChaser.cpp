// The chaser on the main page: created idle beside the hero, running up in the intro, restarted
// when play begins.
#include "platform/core/Engine.h"
#include "runner/chaser/EnemyController.h"
#include "state/Modules.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

// Takes the chaser through three stages: a fresh copy of the template stands idle, gets a running
// animation and a target for the intro, and is restarted for play. The stages share
// createEnemyLeft, and the later two do nothing while it is empty or has no EnemyController.
EnemyController* Chaser(const ObjectRef& chaser) { return chaser ? chaser->GetComponent<EnemyController>() : nullptr; }

}  // namespace

void PageMainGame::CreateChaser() {
  engine::Engine& engine = engine::Engine::Get();
  // The old copy goes before the template is checked, so a missing template leaves no chaser at
  // all.
  if (createEnemyLeft) engine.Destroy(createEnemyLeft.Get());
  createEnemyLeft.Reset();
  if (!enemyLeft) return;
  engine::GameObject* chaser = engine.Instantiate(*enemyLeft, containMainGame.Get());
  chaser->GetTransform().SetPosition(pointStartEnemyLeft + engine::Vector3(0, Modules::pointHeroTerrain, 0));
  chaser->SetActive(true);
  createEnemyLeft = chaser;
  if (EnemyController* enemy = Chaser(createEnemyLeft)) enemy->CallAniMenu(enemy->aniIdleStart, 1);
}

void PageMainGame::StartChaserIntro() {
  EnemyController* enemy = Chaser(createEnemyLeft);
  if (!enemy) return;
  enemy->CallAniMenu(enemy->aniRun, 1);
  const engine::Vector3 now = enemy->GetTransform().Position();
  // Only x and z come from the controller; the height stays the chaser's own.
  pointEnemyLeftTarget = engine::Vector3(enemy->pointX, now.y, enemy->pointZNear);
}

void PageMainGame::RestartChaser() {
  if (EnemyController* enemy = Chaser(createEnemyLeft)) enemy->ReStart(false);
}

}  // namespace game
