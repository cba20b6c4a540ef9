// The chosen hero on the results page's stage: stunned after a run, idling from a menu.
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "ui/pages/PageAchievement.h"

namespace game {
namespace {

// The hero template whose code is the chosen hero's, else the first one.
HeroController* ChosenHero() {
  HeroController* first = nullptr;
  for (const ObjectRef& ref : Modules::listHeroUse) {
    auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (!hero) continue;
    if (!first) first = hero;
    if (hero->idHero == Modules::codeHeroUse) return hero;
  }
  return first;
}

}  // namespace

void PageAchievement::ShowHero(bool afterRun) {
  engine::Engine& engine = engine::Engine::Get();
  if (engine::GameObject* old = mainCharacter.Get()) engine.Destroy(old);
  mainCharacter.Reset();
  HeroController* hero = ChosenHero();
  if (!hero) {
    engine::Log::Warning("the results page found no hero to show");
    return;
  }

  engine::GameObject* copy = nullptr;
  if (afterRun && hero->modelIdelStun) {
    copy = engine.Instantiate(*hero->modelIdelStun, &Owner());
    copy->SetActive(true);
    // The stunned model sways dizzily (the hero's menu idle stands in for a hero without that clip),
    // so it never stands frozen.
    const engine::ClipHandle& sway = hero->aniIdleStun ? hero->aniIdleStun : hero->aniIdleMenu;
    if (!copy->GetComponent<engine::ClipPlayer>() && sway) {
      auto* player = copy->AddComponent<engine::ClipPlayer>();
      if (engine::ClipState* idle = player->AddClip(sway)) {
        idle->SetWrapMode(engine::WrapMode::Loop);
        player->Play(sway->Name());
      }
    }
  } else {
    copy = engine.Instantiate(hero->Owner(), &Owner());
    copy->SetActive(true);
    // A display copy: no body, no collider, no shadow, and it plays its menu idle.
    if (auto* shown = copy->GetComponent<HeroController>()) {
      shown->SetupShowMenu(2);
      shown->CallAniMenu(shown->aniIdleMenu, 1, true);
    }
  }
  engine::Transform& transform = copy->GetTransform();
  transform.SetLocalPosition(pointShowHero);
  transform.SetLocalScale(scaleShowHero);
  transform.SetLocalEulerAngles({0, 180, 0});
  Modules::SetLayer(*copy, kLayerShowHero, true);
  mainCharacter = copy;
}

}  // namespace game
