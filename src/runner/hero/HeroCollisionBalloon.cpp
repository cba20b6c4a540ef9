// The balloon's landing and its removal a little later (kept hidden for the next balloon).
#include "platform/core/Engine.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroLinks.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"

namespace game {

void HeroCollisions::LandBalloon(engine::GameObject& ground) {
  HeroController* hero = Hero();
  if (!hero) return;
  hero->HandleOnTerrain();
  if (HeroPowerUps* powerUps = PowerUps()) powerUps->PlayFlowClip(hero->aniMoveDown, TypeAniRun::balloonDown);
  // The balloon stays behind on what the hero landed on.
  if (hero->myHotAirBalloon) hero->myHotAirBalloon->SetParentObject(&ground, true);
  Invoke("DestroyBalloon", 3);
  if (engine::Component* fog = FindComponentByType(FindMainCamera(), "ChangeHeightFog")) {
    fog->CallMethod("ResetValue");
    fog->SetEnabled(false);
  }
}

void HeroCollisions::DestroyBalloon() {
  HeroController* hero = Hero();
  if (!hero || !hero->myHotAirBalloon) return;
  if (HeroPowerUps* powerUps = PowerUps())
    powerUps->ParkBalloon(*hero->myHotAirBalloon);
  else
    engine::Engine::Get().Destroy(hero->myHotAirBalloon.Get());
  hero->myHotAirBalloon = nullptr;
}

}  // namespace game
