// Back to the menu: the page layers, the counters, the run state, the track and the characters.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/Button.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroLinks.h"
#include "runner/items/MoveToMagnet.h"
#include "state/Modules.h"
#include "state/RunHooks.h"
#include "state/RunStats.h"
#include "track/ScoreText.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/widgets/OutsideLinks.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// The goals answer "StartShowMessage" on the object they sit on.
void SendToGoals(engine::GameObject& page, engine::GameObject* camera, const char* method, bool value) {
  for (const char* type : {"MissionsController", "ChallengeController"}) {
    engine::Component* goal = FindComponentByType(&page, type);
    if (!goal && camera) goal = FindComponentByType(camera, type);
    if (goal) goal->CallMethod(method, value);
  }
}

// The board template of the chosen board: "Skis" followed by its code, else the first one.
engine::GameObject* ChosenBoard() {
  const std::string wanted = "Skis" + Modules::codeSkisUse;
  engine::GameObject* first = nullptr;
  for (const ObjectRef& ref : Modules::listSkisUse) {
    if (!ref) continue;
    if (!first) first = ref.Get();
    if (ref->Name() == wanted) return ref.Get();
  }
  return first;
}

const engine::GameObject* ChosenHeroTemplateOrFirst() {
  const engine::GameObject* first = nullptr;
  for (const ObjectRef& ref : Modules::listHeroUse) {
    const auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (!hero) continue;
    if (!first) first = ref.Get();
    if (hero->idHero == Modules::codeHeroUse) return ref.Get();
  }
  return first;
}

}  // namespace

void PageMainGame::ResetGame() {
  // The run that ends here counts for the session's record of its best run.
  if (runUnderWay_)
    Stats().EndRun(Modules::scorePlayer, engine::RoundToInt(Modules::scorePlayer), Modules::coinPlayer);
  runUnderWay_ = false;
  mesAniStart = false;
  // A score-to-beat check still waiting from the last run must not open its panel over the menu.
  CancelInvoke("CheckAvatarEnemy");

  // 1. Effects, recording and the rating box of the last run.
  if (parSpeedFly)
    if (auto* particles = parSpeedFly->GetComponentInChildren<engine::ParticleEmitter>(true)) particles->Stop();
  ButtonStopRecord();
  ShowShareVideoButton(butShareVideo);
  SetShown(rateBox, false);
  // A full-screen advert loads while the player runs, ready for the end of the run.
  if (RunHooks::preloadInterstitial) RunHooks::preloadInterstitial();

  // 2. The menu layer, the music and the page's own animation.
  SetShown(containUIMenu, true);
  SetShown(containUIPlay, false);
  SetLabel(textCoinPlay, "0");
  char score[16];
  FormatScoreText(0, score, sizeof(score));
  SetLabel(textScorePlay, score);
  if (auto* animator = Owner().GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->SetTrigger("TriReset");
  }
  // The world camera's menu view comes back with the page.
  if (engine::GameObject* camera = mainCamera.Get())
    if (auto* view = camera->GetComponent<engine::Animator>()) view->SetTrigger("TriReset");

  // 3. The main page is the one shown.
  const ObjectRef* pages[] = {&containHeroConstruct, &containAchievement, &containShopItem, &containHighScore,
                              &containOpenBox};
  SetShown(containMainGame, true);
  for (const ObjectRef* page : pages) SetShown(*page, false);
  // The music plays on this object, which is live only once the main page is shown again.
  Modules::PlayAudioClipLoop(Modules::audioBackgrond, GetTransform());

  // 4. The goals' strips wait for the next run.
  SendToGoals(Owner(), mainCamera.Get(), "StartShowMessage", false);

  // 5. Counters.
  SetLabel(textTotalSkis, std::to_string(Modules::totalSkis));
  SetLabel(textTotalKeys, std::to_string(Modules::totalKey));
  SetLabel(textTotalCoin, std::to_string(Modules::totalCoin));

  // 6. The run state, the track, the camera and the fog.
  MoveToMagnet::EndAllPulls();
  Modules::ResetGame();
  if (engine::GameObject* camera = mainCamera.Get()) {
    if (auto* chain = camera->GetComponent<TerrainController>()) chain->ResetTerrain();
    camera->SendMessage("CallStart");
    if (engine::Component* fog = FindComponentByType(camera, "ChangeHeightFog")) {
      fog->CallMethod("ResetValue");
      fog->SetEnabled(false);
    }
  } else {
    engine::Log::Warning("the main page has no main camera: the track is not reset");
  }

  // 7. The characters, then a run the other pages asked for.
  UpdateMenuButtons();
  CreateCharacters();
  CheckTapNow();
}

void PageMainGame::LayRaceTrack(uint64_t seed) {
  engine::GameObject* camera = mainCamera.Get();
  auto* chain = camera ? camera->GetComponent<TerrainController>() : nullptr;
  if (!chain || chain->listIndexScenesNormal.empty()) {
    engine::Log::Warning("race: no segment chain to lay the race's track on; this game keeps its own");
    return;
  }
  // The start of the first town, as on a fresh install. Nothing is saved: the race's end saves its
  // own place as any run's end does.
  Modules::indexTypeTerrain = chain->listIndexScenesNormal.front();
  Modules::indexRunTerrain = 0;
  Modules::pointRunTerrain = 0;
  Modules::pointHeroTerrain = 0;
  Modules::listCodeTerrain.clear();
  // The tutorial loops its first segments; a race runs without it on both sides.
  Modules::gameGuide = "NO";
  chain->ResetTerrainOnSeed(seed);
  CreateCharacters();
}

void PageMainGame::CreateCharacters() {
  engine::Engine& engine = engine::Engine::Get();
  if (parentCam) parentCam->GetTransform().SetPosition(engine::Vector3(0, Modules::pointHeroTerrain, 0));

  if (engine::GameObject* old = Modules::mainCharacter.Get()) {
    old->SendMessage("RemoveShadow");
    engine.Destroy(old);
    Modules::mainCharacter.Reset();
  }
  const engine::GameObject* chosen = ChosenHeroTemplateOrFirst();
  if (!chosen) {
    engine::Log::Error("the main page found no hero template; no hero is shown");
  } else {
    engine::GameObject* hero = engine.Instantiate(*chosen, containMainGame.Get());
    hero->SetActive(true);
    // The hero stands as it runs, facing down the track: its body's frame tells left from right.
    hero->GetTransform().SetPosition(engine::Vector3(0, Modules::pointHeroTerrain + 0.3f, 0));
    hero->GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));
    Modules::mainCharacter = hero;
    auto* controller = hero->GetComponent<HeroController>();
    controller->CallAniMenu(controller->aniActionMenu, 1, true);
    controller->mySkis = ChosenBoard();
    Modules::SetModelUseItem(hero->GetTransform(), controller->codeBody, controller->mySkis.Get(), "Skis", true);
  }

  CancelInvoke("HideCarPolice");
  if (policeCar) {
    if (carPolice) engine.Destroy(carPolice.Get());
    carPolice.Reset();
    auto* chain = mainCamera ? mainCamera->GetComponent<TerrainController>() : nullptr;
    TerrainInformation* first = nullptr;
    if (chain)
      for (const auto& segment : chain->listShowTerrain)
        if (segment && segment->Owner().ActiveSelf()) {
          first = segment.Get();
          break;
        }
    if (first) {
      engine::GameObject* car = engine.Instantiate(*policeCar, &first->Owner());
      car->GetTransform().SetPosition(
          engine::Vector3(pointPoliceCar.x, pointPoliceCar.y + Modules::pointHeroTerrain, pointPoliceCar.z));
      car->SetActive(true);
      carPolice = car;
    }
  }

  CreateChaser();
}

void PageMainGame::HideCarPolice() { SetShown(carPolice, false); }

void PageMainGame::CheckTapNow() {
  if (Modules::autoTapPlay) {
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
  } else if (Modules::totalUseGame >= 3 && Modules::clickRate == 0 && StorePageOffered()) {
    Invoke("ShowRateBox", 1);
  }
}

}  // namespace game
