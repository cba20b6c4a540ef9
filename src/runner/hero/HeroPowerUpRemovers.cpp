// Ending items: the removers the timer panels and the flights' falls call, the continue's clean-up
// and the multiplier text.
#include <string>

#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"

namespace game {

// With setAni false the switch and the model go but the running style stays, for callers such as
// SetAniAddBonus that set the style themselves.
void HeroPowerUps::RemoveSkisItem(bool setAni) {
  Modules::useSkis = false;
  RemoveModel("Skis");
  if (setAni) SetAniRemoveSkis();
}

void HeroPowerUps::RemovePowerItem() {
  Modules::usePower = false;
  RemoveModel("ShoeLeft");
  RemoveModel("ShoeRight");
}

void HeroPowerUps::RemoveMagnetItem(bool setAni) {
  Modules::useMagnet = false;
  RemoveModel("Magnet");
  if (setAni) SetAniRemoveMagnet();
}

// The guard keeps a second call from subtracting twice. Example: 3 doubled to 6, one booster spent
// makes 7, and taking off the stored 3 leaves 4.
void HeroPowerUps::RemoveXPointItem() {
  if (!Modules::useXPoint) return;
  // Exactly what the multiplier added comes off; boosters bought meanwhile stay.
  Modules::xPointPlayer -= Modules::numberXpoint;
  UpdateXPoint();
  Modules::useXPoint = false;
}

// The fall is chosen from the hero's running style, so it does not matter that useRocket is
// already off. The speed factor returns to 1 on each call, even when no rocket was in use.
void HeroPowerUps::RemoveRocketItem(bool setAni) {
  Modules::useRocket = false;
  RemoveModel("Rocket");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

// No model comes off here, because the trampoline hangs none.
void HeroPowerUps::RemoveJumperItem(bool setAni) {
  Modules::useJumper = false;
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroPowerUps::RemoveCableItem(bool setAni) {
  Modules::useCable = false;
  RemoveModel("Cable");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroPowerUps::RemoveProgress(TypeItems codeItem) { CloseItemTimer(codeItem, true); }

void HeroPowerUps::ResetItemUse() {
  engine::Transform& hero = Modules::mainCharacter ? Modules::mainCharacter->GetTransform() : HeroTransform();
  // These must match the names under which RunFunctionItem and UseSkis hang their models.
  for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
    Modules::RemoveModelUseItem(hero, name);
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
  }
}

// ShowAddPoint reaches this by name after a delay, so the name bound in BindMethods must stay the
// same as the one it invokes.
void HeroPowerUps::UpdateXPoint() {
  SetObjectText(Modules::textXPointPlay.Get(), "x" + std::to_string(Modules::xPointPlayer));
}

void HeroPowerUps::AudoHideChallenge() {
  if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
}

}  // namespace game
