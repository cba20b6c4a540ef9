// Leaving the bonus road: the drop off the road and the return into the normal world once the
// overlay covers the screen.
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {
namespace {

engine::Animator* OverlayAnimator() {
  return Modules::panelBGEffectBonus ? Modules::panelBGEffectBonus->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// The bonusEffect status doubles as a lock: a second call during the drop returns early, so only
// one chain of overlay checks runs. Setting overBonusRoad keeps SetReturnRunBasic from bringing
// the running clip back meanwhile.
void HeroCollisions::SetDownBonusRoad(int typeAni) {
  HeroController* hero = Hero();
  if (!hero || Modules::statusGame == StatusGame::bonusEffect) return;
  hero->overBonusRoad = true;
  Modules::statusGame = StatusGame::bonusEffect;
  switch (typeAni) {
    case 0: hero->SetAniFalling(); break;
    // CallAniNew reads a maximum of -1 as no cap, so this clip plays at numSpeedAni, while the
    // idle clip below is held to 1 at most.
    case 1: hero->CallAniNew(hero->aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1); break;
    case 2: hero->CallAniNew(hero->aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1); break;
    default: break;
  }
  if (Modules::panelBGEffectBonus) Modules::panelBGEffectBonus->SetActive(true);
  if (engine::Animator* overlay = OverlayAnimator()) overlay->SetTrigger("TriOpen");
  Invoke("CheckEffectBonusDone", 0.1f);
}

// Calls itself again every 0.1 seconds until the overlay reaches its covering state, so the jump
// to the new position happens out of sight.
void HeroCollisions::CheckEffectBonusDone() {
  HeroController* hero = Hero();
  if (!hero) return;
  engine::Animator* overlay = OverlayAnimator();
  // Without an overlay there is nothing to wait for.
  if (overlay && !overlay->IsInState("BGEffectBonusRoadShow")) {
    Invoke("CheckEffectBonusDone", 0.1f);
    return;
  }
  RemoveSpeedSlow();
  // With useBonus cleared, ColliderWithBarrier ends the run on a crash again instead of dropping
  // the hero off the road.
  Modules::useBonus = false;
  Modules::SetAllowHoverbike(true);

  // Back into the normal world from above the centre lane.
  hero->numberLaneOld = 0;
  hero->numberLaneNew = 0;
  hero->GetTransform().SetPosition(engine::Vector3(0, hero->jumpCableHeight, 0));
  hero->oldPointBefore = hero->GetTransform().Position();
  hero->ResetStatus();
  hero->ResetDown(false, false);
  hero->doneJumpHero = false;
  hero->checkFalling = true;
  hero->SetAniFalling();
  hero->SetRigibodyNormal();
  hero->AddForceHero(7);

  if (Modules::distanceEnemy <= 1) {
    ChaserShowMesh(*hero);
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  }
  CameraResetTimeFollow();
  engine::GameObject* camera = FindMainCamera();
  if (camera) {
    camera->SendMessage("SetNewScene", -1);
    if (Modules::audioBackgrond) Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera->GetTransform());
  }
  Modules::runAffterDownBonus = true;
  if (overlay) overlay->SetTrigger("TriClose");
  // Play resumes only after the hero, chaser and camera are set up, since ReturnRunBasic and
  // CheckCeintBlock act on this status.
  Modules::statusGame = StatusGame::play;
  hero->overBonusRoad = false;
}

}  // namespace game
