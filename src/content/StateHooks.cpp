/*
 * Fills the function slots of RunHooks, so that code holding only those slots can reach the hero,
 * the chaser, the track, the adverts and the opponents' list. The lambdas capture nothing and look
 * their target up at the moment of the call, so the wiring can run before any of those objects
 * exists and needs no repeat when they are rebuilt.
 */
#include "content/StateHooks.h"

#include "online/LoadListEnemy.h"
#include "platform/core/Engine.h"
#include "runner/chaser/EnemyController.h"
#include "runner/hero/HeroController.h"
#include "runner/items/ItemClearing.h"
#include "services/ADSController.h"
#include "state/Modules.h"
#include "state/RunHooks.h"
#include "track/TerrainController.h"

namespace game {
namespace {

// Null when there is no main character or it carries no HeroController, so callers test the result
// before use.
HeroController* StateHooksHero() {
  return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}

}  // namespace

void WireStateHooks() {
  // The opponents' list exists only while the main page is built; before that there is nothing to restart.
  RunHooks::restartOpponents = [] {
    if (LoadListEnemy* opponents = LoadListEnemy::Instance()) opponents->CallStart();
  };
  RunHooks::restartHero = [] {
    if (HeroController* hero = StateHooksHero()) hero->ReStart();
  };
  RunHooks::clearItemsAround = [](const engine::Vector3& center, float radius) {
    ClearItemsAndBarriers(center, radius);
  };
  // The chaser lives under the main page root.
  RunHooks::restartChaser = [] {
    engine::GameObject* page = Modules::containMainGame.Get();
    if (EnemyController* chaser = page ? page->GetComponentInChildren<EnemyController>() : nullptr)
      chaser->ReStart(false);
  };
  RunHooks::heroRunsAgain = [] {
    if (HeroController* hero = StateHooksHero()) hero->statusHero = StatusHero::run;
  };
  RunHooks::showInterstitial = [] {
    if (ADSController* ads = ADSController::Instance) ads->ShowInterstitial();
  };
  RunHooks::preloadInterstitial = [] {
    if (ADSController* ads = ADSController::Instance) ads->RequestInterstitial(false);
  };
  // Returns false and leaves point and codes untouched when no TerrainController is found; the
  // outputs hold track data only after true.
  RunHooks::readTrackPoint = [](engine::Vector4& point, std::string& codes) {
    engine::GameObject* camera = engine::Engine::Get().Find("MainCamera");
    auto* chain = camera ? camera->GetComponent<TerrainController>() : nullptr;
    if (!chain) return false;
    point = chain->GetPointRunTerrain();
    codes = chain->listCodeTerrain;
    return true;
  };
}

}  // namespace game
