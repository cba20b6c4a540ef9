// The start of a run: the tap to play, the short intro in which hero and chaser walk to their
// places, and the hand-over to play with the HUD.
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "runner/hero/HeroController.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "ui/language/LanguageAssets.h"
#include "state/replay/RunTap.h"
#include "ui/hud/GuideHints.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

constexpr float kIntroWalkSpeed = 7.5f;  // units per second

}  // namespace

void PageMainGame::ClickPlayGame(bool playAudio) {
  // One start per visit of the menu, however many taps reach the surface.
  if (Modules::statusGame != StatusGame::menu || runUnderWay_) return;
  replay::NoteRunStart();
  runUnderWay_ = true;
  ++Stats().runs;
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  Modules::PlayAudioClipFree(Modules::audioPoStart, false);
  if (rateBox) rateBox->SetActive(false);
  if (containUIMenu) containUIMenu->SetActive(false);
  // The world camera sweeps from the menu view to behind the hero.
  if (engine::GameObject* camera = mainCamera.Get())
    if (auto* view = camera->GetComponent<engine::Animator>()) {
      view->ResetTrigger("TriReset");
      view->SetTrigger("TriPlay");
    }
  // The transition's last frame calls StartMainGame; without the page's animator it starts at once.
  // A reset in this same frame (play again from a page) must not undo the start.
  auto* animator = Owner().GetComponent<engine::Animator>();
  if (animator && animator->IsActiveAndEnabled()) {
    animator->ResetTrigger("TriReset");
    animator->SetTrigger("TriPlay");
  }
  else
    StartMainGame();
}

void PageMainGame::StartMainGame() {
  if (Modules::statusGame != StatusGame::menu) return;
  Modules::statusGame = StatusGame::start;
  SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
  Modules::PlayAudioClipFree(Modules::audioSurprise, false);
  HeroController* hero = MainHero();
  timeAniStart = 0;
  if (hero) {
    engine::Transform& transform = hero->GetTransform();
    Modules::RemoveModelUseItem(transform, "Skis");
    // The spot the menu laid him on, not where his landing on it has settled so far: how long the
    // player looked at the menu (or at another page over it) must not move the run's start.
    pointHeroTarget = engine::Vector3(0, Modules::pointHeroTerrain, 0);
    const engine::Vector3 show =
        hero->pointShowHero ? pointHeroTarget + (hero->pointShowHero->GetTransform().Position() - transform.Position())
                            : pointHeroTarget;
    transform.SetPosition(engine::Vector3(show.x, Modules::pointHeroTerrain, show.z));
    transform.SetRotation(engine::Quaternion(1, 0, 0, 0));
    // Nor does what is left of the landing's motion go with him.
    if (auto* body = hero->Owner().GetComponent<engine::RigidBody>()) {
      body->SetVelocity(engine::Vector3(0));
      body->SetAngularVelocity(engine::Vector3(0));
    }
    for (const auto& hidden : hero->listObjectHide)
      if (hidden) hidden->SetActive(false);
    timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
  }
  runTimeAniStart = 0;
  mesAniStart = true;
  StartChaserIntro();
  Invoke("HideCarPolice", 5);
}

void PageMainGame::RunIntro(float dt) {
  if (runTimeAniStart >= timeAniStart) {
    EndIntro();
    return;
  }
  if (HeroController* hero = MainHero()) {
    engine::Transform& transform = hero->GetTransform();
    transform.SetPosition(engine::MoveTowards(transform.Position(), pointHeroTarget, kIntroWalkSpeed * dt));
  }
  if (engine::GameObject* chaser = createEnemyLeft.Get()) {
    engine::Transform& transform = chaser->GetTransform();
    transform.SetPosition(engine::MoveTowards(transform.Position(), pointEnemyLeftTarget, kIntroWalkSpeed * dt));
  }
  runTimeAniStart += dt;
}

void PageMainGame::EndIntro() {
  mesAniStart = false;
  // A race decided during the intro has stopped the run already: it does not start behind the result.
  if (Modules::statusGame != StatusGame::start) return;
  if (HeroController* hero = MainHero()) hero->GetTransform().SetPosition(pointHeroTarget);
  Modules::statusGame = StatusGame::play;
  if (containUIPlay) containUIPlay->SetActive(true);
  if (buttonPause)
    if (auto* pause = buttonPause->GetComponent<engine::ui::Button>()) pause->SetInteractable(!Modules::startViewOnline);
  CreateButtonItemBuys();
  SetupCharacterPlay();
  Invoke("CheckAvatarEnemy", 1);
  if (panelMissions) panelMissions->SetActive(false);
  if (panelChallenge) panelChallenge->SetActive(false);

  if (Modules::gameGuide != "YES") {
    ShowMissionsChallenge();
    return;
  }
  if (Modules::startViewOnline) {
    Modules::gameGuide = "NO";
    return;
  }
  Modules::SetAllowHoverbike(false);
  if (engine::GameObject* guide = Modules::panelGameGuide.Get()) {
    guide->SetActive(true);
    if (engine::GameObject* label = guide->Find("TextGuide"))
      if (auto* text = label->GetComponent<engine::ui::Text>()) {
        text->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
        text->SetText((*GuideHint("playSwipeLeft"))[Modules::indexLanguage]);
      }
  }
  Modules::distanceEnemy = 2;
}

void PageMainGame::SetupCharacterPlay() {
  if (HeroController* hero = MainHero()) {
    hero->SetupShowMenu(0);
    hero->ReStart();
  }
  RestartChaser();
}

}  // namespace game
