// The hero's contacts: lifecycle, calls by name, the stumble and the chaser's distance, head-on
// contacts and the stop at the end of a race.
#include "runner/hero/HeroCollisions.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {

void HeroCollisions::Awake() {
  hero_ = Owner().GetComponent<HeroController>();
  powerUps_ = Owner().GetComponent<HeroPowerUps>();
}

// Looks again while the cached reference is empty, so a call that comes before Awake still works.
// It can return null, after a logged message, and callers have to check.
HeroController* HeroCollisions::Hero() {
  if (!hero_) hero_ = Owner().GetComponent<HeroController>();
  // The hero's parts live on one object; without the controller nothing here can act.
  ENGINE_FAIL_NULL_ON_V_MSG(hero_.Get(), &Owner(), nullptr, "HeroCollisions finds no HeroController beside it");
  return hero_.Get();
}

HeroPowerUps* HeroCollisions::PowerUps() {
  if (!powerUps_) powerUps_ = Owner().GetComponent<HeroPowerUps>();
  ENGINE_FAIL_NULL_ON_V_MSG(powerUps_.Get(), &Owner(), nullptr, "HeroCollisions finds no HeroPowerUps beside it");
  return powerUps_.Get();
}

// The strings are what Invoke and SendMessage look up. "UpdateFarEnemy", for one, is used by
// Invoke in the stumble and by HeroController::ReStart, so a name changed here must change there
// too.
void HeroCollisions::BindMethods(engine::MethodTable& table) {
  table.Bind<&HeroCollisions::ShowBoxSaveMe>("ShowBoxSaveMe");
  table.Bind<&HeroCollisions::UpdateFarEnemy>("UpdateFarEnemy");
  table.Bind<&HeroCollisions::CheckCeintBlock>("CheckCeintBlock");
  table.Bind<&HeroCollisions::CheckEffectBonusDone>("CheckEffectBonusDone");
  table.Bind<&HeroCollisions::DestroyBalloon>("DestroyBalloon");
  table.Bind<&HeroCollisions::SetBackObjectFollow>("SetBackObjectFollow");
  table.Bind<&HeroCollisions::SetStopGame>("SetStopGame");
  table.Bind<&HeroCollisions::RemoveSpeedSlow>("RemoveSpeedSlow");
  table.Bind<&HeroCollisions::ColliderObjectSlowSpeed>("ColliderObjectSlowSpeed");
  table.Bind<&HeroCollisions::RebornSkis>("RebornSkis");
  // The name leads to the variant that takes a number, as a call by name passes an int and not a
  // TypeFalling.
  table.Bind<&HeroCollisions::ColliderWithBarrierByCode>("ColliderWithBarrier");
  table.Bind<&HeroCollisions::SetDownBonusRoad>("SetDownBonusRoad");
  table.Bind<&HeroCollisions::ShowPanelCrack>("ShowPanelCrack");
}

// Covers the components beside this one as well, so calls pending on the controller or the
// power-ups stop along with its own.
void HeroCollisions::CancelHeroCalls() {
  for (const auto& component : Owner().Components()) component->CancelInvoke();
}

bool HeroCollisions::InItemFlight() const { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// Only lifts the factor, never lowers it: 0 after a stumble becomes 1, while a boost of 1.5 stays
// as it is.
void HeroCollisions::RemoveSpeedSlow() {
  if (Modules::speedAddMoreUse < 1) Modules::speedAddMoreUse = 1;
}

// ---------------------------------------------------------------- stumble

void HeroCollisions::ColliderObjectSlowSpeed() {
  HeroController* hero = Hero();
  // Outside play and during the tutorial a stumble leaves no trace: the statistics and the
  // chaser's distance stay unchanged.
  if (!hero || Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  ++Stats().stumbles;
  // From 2, the first stumble gives 1 and the run goes on slowed. A second one before
  // UpdateFarEnemy has restored the distance gives 0, which costs the board or, without one, ends
  // in policeCatch.
  Modules::distanceEnemy -= 1;
  if (Modules::distanceEnemy > 0) {
    if (!InItemFlight()) {
      // The track stands still (with the default factor 0) until the next move ends.
      Modules::speedAddMoreUse = Modules::speedSlowCollider;
      // Gives the lost step back after timeFarEnemy, so stumbles that lie further apart than this
      // do not add up.
      Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
  } else if (Modules::useSkis) {
    // The board is lost instead of the run.
    if (HeroPowerUps* powerUps = PowerUps()) powerUps->EndSkisByTimer();
    Modules::distanceEnemy = 2;
    hero->statusHero = StatusHero::run;
  } else {
    // On the bonus road the catch only drops the hero off the road.
    if (!Modules::useBonus) ++Stats().chaserCatches;
    ColliderWithBarrier(TypeFalling::policeCatch);
  }
  Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

// The cap matters when the distance was already reset to 2 by a lost board while a delayed call
// was still pending: that call then changes nothing.
void HeroCollisions::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

// ---------------------------------------------------------------- head-on

void HeroCollisions::ColliderFront(const BarrierInformation* barrier) {
  // The board is tested before the barrier, so with a board even an object without
  // BarrierInformation is absorbed. Without a board such an object has no effect, since the kind
  // of fall is read from the barrier.
  if (Modules::useSkis) {
    RebornSkis();
    return;
  }
  if (!barrier) return;
  Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
  ColliderWithBarrier(barrier->typeFalling);
}

// ---------------------------------------------------------------- flights end (the movement asks)

void HeroCollisions::RemoveJumperItem(bool setAni) {
  // This and the next two methods only pass the request on, so the movement code can end a flight
  // through HeroRunOutcomes without knowing HeroPowerUps.
  if (HeroPowerUps* powerUps = PowerUps()) powerUps->RemoveJumperItem(setAni);
}

void HeroCollisions::RemoveRocketItem(bool setAni) {
  if (HeroPowerUps* powerUps = PowerUps()) powerUps->RemoveRocketItem(setAni);
}

void HeroCollisions::RemoveCableItem(bool setAni) {
  if (HeroPowerUps* powerUps = PowerUps()) powerUps->RemoveCableItem(setAni);
}

// ---------------------------------------------------------------- end of a race

void HeroCollisions::SetStopGame() {
  HeroController* hero = Hero();
  if (!hero) return;
  hero->SetRigibodyNormal();
  hero->CallAniNew(hero->aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
  hero->statusHero = StatusHero::fallB;
  // HeroController::Update returns at once in this state, so the hero is no longer moved while the
  // idle clip plays.
  Modules::statusGame = StatusGame::stop;
  StopRecording();
  // Drops what is still scheduled, such as the UpdateFarEnemy and CheckCeintBlock calls set up by
  // ReStart, so that none of it fires on the stopped hero.
  CancelHeroCalls();
}

}  // namespace game
