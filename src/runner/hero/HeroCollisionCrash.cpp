// The crash that ends a run, the save-me offer after it, the cracked-glass panel and the camera's
// return to the hero.
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {
namespace {

constexpr float kCrashShakeSeconds = 0.35f;
constexpr float kCrashShakeStrength = 0.35f;  // world units at the jolt's start

struct CrashLook {
  StatusHero status;
  TypeAniRun state;
  float offerDelay;  // seconds until the save-me offer
};

CrashLook LookOf(TypeFalling typeDie) {
  switch (typeDie) {
    case TypeFalling::front: return {StatusHero::fallA, TypeAniRun::dieFront, 1};
    case TypeFalling::back: return {StatusHero::fallA, TypeAniRun::dieBack, 1};
    case TypeFalling::backScene: return {StatusHero::fallB, TypeAniRun::dieBackScene, 2};
    default: return {StatusHero::fallC, TypeAniRun::dieCatch, 3};
  }
}

const engine::ClipHandle& ClipOf(const HeroController& hero, TypeFalling typeDie) {
  switch (typeDie) {
    case TypeFalling::front: return hero.aniDieFront;
    case TypeFalling::back: return hero.aniDieBack;
    case TypeFalling::backScene: return hero.aniDieBackScene;
    default: return hero.aniDieCatch;
  }
}

}  // namespace

void HeroCollisions::ColliderWithBarrierByCode(int typeDie) { ColliderWithBarrier(static_cast<TypeFalling>(typeDie)); }

void HeroCollisions::ColliderWithBarrier(TypeFalling typeDie) {
  HeroController* hero = Hero();
  // A run that has already crashed does not crash again (a push-back can still meet the obstacle).
  if (!hero || Modules::statusGame == StatusGame::stop || Modules::statusGame == StatusGame::over) return;
  if (Modules::useBonus) {
    // On the bonus road a crash only drops the hero off the road.
    SetDownBonusRoad(1);
    return;
  }
  const bool knownKind = typeDie >= TypeFalling::front && typeDie <= TypeFalling::policeCatch;
  const TypeFalling kind = knownKind ? typeDie : TypeFalling::policeCatch;
  ++Stats().crashes;
  ++Stats().crashesByKind[TypeFallingName(kind)];

  hero->mesStartJump = false;
  hero->doneJumpHero = true;
  SetBackObjectFollow();
  if (hero->doneBackHero) {
    hero->BackHero(1);
    hero->doneMoveLeftRight = true;
    hero->stopMoveLeftRight = true;
  }
  CancelHeroCalls();

  const CrashLook look = LookOf(kind);
  hero->statusHero = look.status;
  if (HeroPowerUps* powerUps = PowerUps()) powerUps->PlayFlowClip(ClipOf(*hero, kind), look.state);
  if (kind == TypeFalling::backScene) {
    CameraSetTimeFollow(0.01f);  // the camera snaps to the crash
  } else if (kind == TypeFalling::policeCatch) {
    Modules::distanceEnemy = 0;
    ChaserSetNearFar(*hero, false);
  }

  // The hit is felt: a white flash and a short jolt of the view.
  CameraShake(kCrashShakeSeconds, kCrashShakeStrength);
  if (hero->hooks.crashFlash) hero->hooks.crashFlash();

  if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
  Modules::statusGame = StatusGame::over;
  Invoke("ShowBoxSaveMe", look.offerDelay);
}

void HeroCollisions::ShowBoxSaveMe() {
  if (Modules::statusGame == StatusGame::stop) return;
  StopRecording();
  if (Modules::startViewOnline) {
    // A race is lost at the crash: no offer.
    CancelRaceRoom();
    return;
  }
  if (Modules::statusGame != StatusGame::over) return;
  engine::GameObject* box = Modules::mesSaveMeBox.Get();
  if (!box) {
    engine::Log::Warning("no save-me box is published; the crashed run waits for the player");
    return;
  }
  box->SetActive(true);
  if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
  box->SendMessage("StartShowMessage");
}

void HeroCollisions::ShowPanelCrack() {
  engine::GameObject* panel = Modules::panelCrackGlass.Get();
  if (!panel || panel->ActiveSelf()) return;
  panel->SetActive(true);
  Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
  CameraResetTimeFollow();
}

void HeroCollisions::SetBackObjectFollow() {
  CameraResetTimeFollow();
  CameraFollowObject(Modules::mainCharacter ? Modules::mainCharacter.Get() : &Owner());
  if (HeroController* hero = Hero(); hero && hero->itemCamera) {
    engine::Engine::Get().Destroy(hero->itemCamera.Get());
    hero->itemCamera = nullptr;
  }
}

}  // namespace game
