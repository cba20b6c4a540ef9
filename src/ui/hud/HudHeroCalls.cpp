/*
 * Hands item starts to the runFunctionItem hook and item ends to the hero as messages; the hero is
 * read from Modules at each call, so a replaced one is picked up.
 */
#include "ui/hud/HudHeroCalls.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/EnumNames.h"
#include "state/Modules.h"

namespace game {

bool HudHeroCalls::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  if (!runFunctionItem) {
    engine::Log::Warningf("no hero power-ups are wired; %s was not started", TypeItemsName(codeItem));
    return false;
  }
  // The hook returns nothing, so the true below says that it was called, not that the item took
  // effect.
  runFunctionItem(codeItem, pointXItems, useBuy);
  return true;
}

void HudHeroCalls::EndItemOnHero(TypeItems codeItem) {
  engine::GameObject* hero = Modules::mainCharacter.Get();
  if (!hero) return;
  switch (codeItem) {
    case TypeItems::sneaker: hero->SendMessage("RemovePowerItem", {}, true); break;
    case TypeItems::magnet: hero->SendMessage("RemoveMagnetItem", true, true); break;
    case TypeItems::xpoint: hero->SendMessage("RemoveXPointItem", {}, true); break;
    case TypeItems::hoverboard: hero->SendMessage("RemoveSkisItem", true, true); break;
    default: break;
  }
}

float HudHeroCalls::HeroX() {
  engine::GameObject* hero = Modules::mainCharacter.Get();
  // 0 is also a real position, so the result alone does not tell whether there is a hero.
  return hero ? hero->GetTransform().Position().x : 0.0f;
}

}  // namespace game
