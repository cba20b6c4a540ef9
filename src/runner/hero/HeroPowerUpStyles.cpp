// The running style follows the items: magnet and board styles, and the flights' styles and falls.
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"

namespace game {
namespace {

// One row of a style table: a hero running in style from switches to style to.
struct StyleChange {
  TypeAniRun from, to;
};

// Applies the first matching change and plays the new running clip; true when the style changed.
template <size_t N>
bool ChangeStyle(HeroController& hero, const StyleChange (&changes)[N]) {
  // Stops at the first match, so the style a row has just set is never matched against a later
  // row.
  for (const StyleChange& change : changes) {
    if (hero.typeAniRun != change.from) continue;
    hero.typeAniRun = change.to;
    hero.PlayRunClip();
    return true;
  }
  return false;
}

}  // namespace

// Adds the magnet to whichever style is running, so a board or flight goes on: runSkis becomes
// runSkisMagnet. A style outside the table, such as runJumper, stays, though useMagnet is on all
// the same.
void HeroPowerUps::SetAniAddMagnet() {
  HeroController* hero = Hero();
  if (!hero) return;
  static constexpr StyleChange kChanges[] = {{TypeAniRun::runNormal, TypeAniRun::runMagnet},
                                             {TypeAniRun::runSkis, TypeAniRun::runSkisMagnet},
                                             {TypeAniRun::runRocket, TypeAniRun::runRocketMagnet},
                                             {TypeAniRun::runCable, TypeAniRun::runCableMagnet}};
  ChangeStyle(*hero, kChanges);
  hero->ResetDown(false, false);
}

// The rows mirror those of SetAniAddMagnet. A new magnet style needs a row in both, or the hero
// would keep the magnet style after the magnet ends.
void HeroPowerUps::SetAniRemoveMagnet() {
  HeroController* hero = Hero();
  if (!hero) return;
  static constexpr StyleChange kChanges[] = {{TypeAniRun::runMagnet, TypeAniRun::runNormal},
                                             {TypeAniRun::runSkisMagnet, TypeAniRun::runSkis},
                                             {TypeAniRun::runRocketMagnet, TypeAniRun::runRocket},
                                             {TypeAniRun::runCableMagnet, TypeAniRun::runCable}};
  ChangeStyle(*hero, kChanges);
  hero->ResetDown(false, false);
}

// A magnet outlasts the board, so runSkisMagnet falls back to runMagnet and not to runNormal.
void HeroPowerUps::SetAniRemoveSkis() {
  HeroController* hero = Hero();
  if (!hero) return;
  static constexpr StyleChange kChanges[] = {{TypeAniRun::runSkis, TypeAniRun::runNormal},
                                             {TypeAniRun::runSkisMagnet, TypeAniRun::runMagnet}};
  ChangeStyle(*hero, kChanges);
  hero->ResetDown(false, false);
}

// Takes over from a hoverbike or a trampoline launch. RunFunctionItem has already turned useRocket
// on and set the flight's speed when this runs.
void HeroPowerUps::SetAniAddRocket() {
  HeroController* hero = Hero();
  if (!hero) return;
  RemoveProgress(TypeItems::hoverbike);
  // The board is hidden, not removed: useSkis stays on and skisHide keeps what was hidden.
  hero->skisHide = Modules::HideModelUseItem(HeroTransform(), "Skis");
  // RemoveCableItem would also call RemoveEffectItemFly and so undo the speed, particles and body
  // width that the new flight has just been given. Only the switch and the model are cleared.
  if (Modules::useCable) {
    Modules::useCable = false;
    RemoveModel("Cable");
  }
  Modules::useJumper = false;
  // Set outright instead of through a table, because the hero may come from any style; useMagnet
  // alone decides between the two variants.
  hero->typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
  hero->PlayRunClip();
}

// The counterpart of SetAniAddRocket with the roles swapped: the jetpack is ended here, again
// without RemoveRocketItem, so that the hoverbike's new speed survives.
void HeroPowerUps::SetAniAddCable() {
  HeroController* hero = Hero();
  if (!hero) return;
  RemoveProgress(TypeItems::jetpack);
  hero->skisHide = Modules::HideModelUseItem(HeroTransform(), "Skis");
  if (Modules::useRocket) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
  }
  Modules::useJumper = false;
  hero->typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
  hero->PlayRunClip();
}

void HeroPowerUps::SetAniAddJumper() {
  HeroController* hero = Hero();
  if (!hero) return;
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  hero->skisHide = Modules::HideModelUseItem(HeroTransform(), "Skis");
  // The full removers fit here, as RunFunctionItem sets the launch's speed only afterwards.
  // Passing false keeps them from starting a fall clip just before the launch clip.
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  hero->typeAniRun = TypeAniRun::runJumper;
  hero->CallAniNew(hero->aniRunJumper, TypeAniRun::runJumper, false, 1, 0, -1);
  hero->ResetDown(false, false);
}

// Goes by the running style and not by the use switches, which the removers have cleared by the
// time they call this. A style that is no flight gets no fall clip, but SetAniAfterFall still
// runs.
void HeroPowerUps::SetAniRemoveJumperRocketCable() {
  HeroController* hero = Hero();
  if (!hero) return;
  switch (hero->typeAniRun) {
    case TypeAniRun::runRocket:
    case TypeAniRun::runRocketMagnet:
      hero->CallAniNew(hero->aniFallRocket, TypeAniRun::fallRocket, false, 1, 0, -1);
      break;
    case TypeAniRun::runJumper: hero->CallAniNew(hero->aniFallJumper, TypeAniRun::fallJumper, false, 1, 0, -1); break;
    case TypeAniRun::runCable:
    case TypeAniRun::runCableMagnet:
      hero->CallAniNew(hero->aniFallCable, TypeAniRun::fallCable, false, 1, 0, -1);
      break;
    default: break;
  }
  hero->SetAniAfterFall();
}

// The bonus road starts with no items: timers are closed first, then each item is removed. The
// removers that take setAni get false, so none of them starts a clip of its own.
void HeroPowerUps::SetAniAddBonus() {
  HeroController* hero = Hero();
  if (!hero) return;
  for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                         TypeItems::jetpack, TypeItems::hoverbike})
    RemoveProgress(kind);
  RemoveSkisItem(false);
  RemovePowerItem();
  RemoveMagnetItem(false);
  RemoveXPointItem();
  RemoveCableItem(false);
  RemoveRocketItem(false);
  // The style becomes the plain run, while runBonus is only the state of the clip played now.
  hero->typeAniRun = TypeAniRun::runNormal;
  hero->CallAniNew(hero->aniRunBonus, TypeAniRun::runBonus, false, 1, 0, -1);
}

void HeroPowerUps::SetAniAddBalloon() {
  HeroController* hero = Hero();
  if (!hero) return;
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  hero->skisHide = Modules::HideModelUseItem(HeroTransform(), "Skis");
  // Switch and model only; RunFunctionItem has put speed, particles and body width back before
  // calling this.
  if (Modules::useCable) {
    Modules::useCable = false;
    RemoveModel("Cable");
  }
  if (Modules::useRocket) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
  }
  Modules::useJumper = false;
  hero->SetAniAfterFall();
  // When the rise clip ends the flight phase of the balloon begins.
  PlayFlowClip(hero->aniMoveUp, TypeAniRun::balloonUp);
}

}  // namespace game
