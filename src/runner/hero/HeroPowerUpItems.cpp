// What each item kind does when it is taken or bought.
#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroLinks.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/hero/TimerIcons.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {
namespace {


// One more, but no higher than cap: with a cap of 5, a total of 4 becomes 5 and a total of 5 stays
// 5.
int AddCapped(int total, int cap) { return std::min(total + 1, cap); }

}  // namespace

// The name is the key by which RemoveModel and Modules::HideModelUseItem find the model again, so
// both sides must spell it alike. Without a template the item still works, only unseen.
void HeroPowerUps::HangModel(const engine::Ref<engine::GameObject>& itemTemplate, const char* name) {
  HeroController* hero = Hero();
  if (!hero || !itemTemplate) return;
  Modules::SetModelUseItem(HeroTransform(), hero->codeBody, itemTemplate.Get(), name, true);
}

void HeroPowerUps::RemoveModel(const char* name) { Modules::RemoveModelUseItem(HeroTransform(), name); }

// flag is the caller's own switch in Modules, set here through the reference. Callers that hang a
// model test that switch first, so they must do so before this call. The item's x picks the lane:
// 0.8 rounds to lane 1, and 2.6 rounds to 3 and is held at 1.
void HeroPowerUps::FlightStart(float pointXItems, bool& flag) {
  if (HeroController* hero = Hero()) hero->SetLaneFollowItem(pointXItems);
  Modules::distanceEnemy = 2;  // the chaser falls back
  flag = true;
}

// pointXItems matters only to the items that move the hero to a lane, and useBuy only to the score
// booster, where it tells spending one from collecting one.
void HeroPowerUps::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  HeroController* hero = Hero();
  if (!hero) return;
  switch (codeItem) {
    case TypeItems::coin:
      Modules::coinPlayer += 1;
      SetObjectText(Modules::textCoinPlay.Get(), std::to_string(Modules::coinPlayer));
      break;
    case TypeItems::key: TakeKey(); break;
    case TypeItems::sneaker:
      // A second pair taken while one is worn goes straight to the timer, so the models are not
      // hung twice.
      if (!Modules::usePower) {
        HangModel(Modules::itemShoeLeft, "ShoeLeft");
        HangModel(Modules::itemShoeRight, "ShoeRight");
      }
      Modules::usePower = true;
      OpenItemTimer(TypeItems::sneaker, kIconSneaker);
      break;
    case TypeItems::magnet:
      if (!Modules::useMagnet) HangModel(Modules::itemMagnet, "Magnet");
      Modules::useMagnet = true;
      OpenItemTimer(TypeItems::magnet, kIconMagnet);
      SetAniAddMagnet();
      break;
    case TypeItems::jetpack:
      // Tested before FlightStart, which turns useRocket on; the other way round the model would
      // never be hung.
      if (!Modules::useRocket) HangModel(Modules::itemRocket, "Rocket");
      FlightStart(pointXItems, Modules::useRocket);
      OpenItemTimer(TypeItems::jetpack, kIconJetpack);
      CreateEffectItemFly(1);
      SetAniAddRocket();
      hero->JumpHero();
      break;
    case TypeItems::trampoline:
      FlightStart(pointXItems, Modules::useJumper);
      // The launch's speed comes after the flight it cuts short has been ended, which resets it.
      SetAniAddJumper();
      // Three quarters of the rocket's speed factor: with speedAddUseRocket at 2 the launch runs
      // at 1.5.
      CreateEffectItemFly(0.75f);
      hero->JumpHero();
      break;
    case TypeItems::xpoint: TakeXPoint(); break;
    case TypeItems::hoverboard:
      Modules::totalSkis = AddCapped(Modules::totalSkis, Modules::maxHoverboard);
      Modules::SaveSkis();
      break;
    case TypeItems::scoreBooster: TakeScoreBooster(useBuy); break;
    case TypeItems::headStart:
      Modules::totalHeadStart = AddCapped(Modules::totalHeadStart, Modules::maxHeadstart);
      Modules::SaveHeadStart();
      break;
    case TypeItems::mysteryBox: Modules::totalMysteryBox += 1; break;
    case TypeItems::hoverbike:
      if (!Modules::useCable) HangModel(Modules::itemCable, "Cable");
      FlightStart(pointXItems, Modules::useCable);
      OpenItemTimer(TypeItems::hoverbike, kIconHoverbike);
      CreateEffectItemFly(1);
      SetAniAddCable();
      hero->JumpHero();
      break;
    case TypeItems::balloon:
      hero->SetLaneFollowItem(pointXItems);
      // SetAniAddBalloon clears the flight switches without touching speed, particles or body
      // width, so a flight that the balloon cuts short is undone here.
      RemoveEffectItemFly();
      hero->ResetStatus();
      Modules::distanceEnemy = 2;
      // From here on TouchItem takes no pick-ups, since it acts only during play, and RunMoveHero
      // drops a lane change under way.
      Modules::statusGame = StatusGame::flyScene;
      SetAniAddBalloon();
      CameraAddDeltaPoint(engine::Vector3(0, 3, 0));
      ResetFloatingItems();
      break;
    case TypeItems::missions: CountMissionItem(); break;
    case TypeItems::challenge: CountChallengeLetter(); break;
    case TypeItems::roadBonus:
      hero->SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useBonus = true;
      Modules::SetAllowHoverbike(false);
      Modules::statusGame = StatusGame::bonusEffect;
      Modules::runAffterDownBonus = false;
      SetAniAddBonus();
      hero->JumpHero();
      break;
    case TypeItems::boxBonus: TakeBoxBonus(); break;
    case TypeItems::nextGate:
    case TypeItems::startTunner:
    case TypeItems::endTunner: break;  // handled at the touch
  }
}

void HeroPowerUps::TakeKey() {
  Modules::totalKey = engine::AddClamped(Modules::totalKey, 1);
  Modules::SaveKey();
  ++Stats().keysCollected;
}

void HeroPowerUps::TakeXPoint() {
  if (!Modules::useXPoint) {
    // Taking it again while it runs only restarts its timer.
    Modules::numberXpoint = Modules::xPointPlayer;
    // With a multiplier of 3, numberXpoint keeps 3 and the multiplier becomes 6. RemoveXPointItem
    // later takes off the stored 3 instead of halving, which would also halve boosters spent in
    // between.
    Modules::xPointPlayer = 2 * Modules::xPointPlayer;
    ShowAddPoint(Modules::numberXpoint);
  }
  Modules::useXPoint = true;
  OpenItemTimer(TypeItems::xpoint, kIconXPoint);
}

void HeroPowerUps::TakeScoreBooster(bool useBuy) {
  if (useBuy) {
    // Spent from the boost button: one more multiplier point for the rest of the run.
    Modules::xPointPlayer += 1;
    // numberXpoint is left alone, so this point survives the end of a running doubling.
    ShowAddPoint(1);
    return;
  }
  Modules::totalScoreBooster = AddCapped(Modules::totalScoreBooster, Modules::maxScorebooster);
  Modules::SaveScoreBooster();
}

// The text follows the popup by 0.3 seconds. Cancelling the pending call first means two gains in
// quick succession refresh the text once, 0.3 seconds after the second; nothing is lost, because
// UpdateXPoint reads the current total.
void HeroPowerUps::ShowAddPoint(int amount) {
  ShowAddPointPopup(amount);
  CancelInvoke("UpdateXPoint");
  Invoke("UpdateXPoint", 0.3f);
}

void HeroPowerUps::TakeBoxBonus() {
  if (!Modules::useBonus) return;  // the box is consumed and pays nothing
  Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
  static constexpr int kAmounts[] = {15, 15, 10, 7};
  const int indexBonus = engine::Engine::Get().Rand().Range(1, 5);
  // The draw has to stay within 1 to 4 to fit the four amounts: kind 1 reads entry 0 and pays 15,
  // kind 4 reads entry 3 and pays 7.
  const int amount = kAmounts[indexBonus - 1];
  if (goalHooks.bonusMissionsChallenge)
    goalHooks.bonusMissionsChallenge(indexBonus, "", amount);
  else
    engine::Log::Warningf("no reward payer is wired; bonus box reward %d x%d is not paid", indexBonus, amount);
  // Outside the payer check, so the box ends the bonus road even when no reward could be paid.
  if (HeroRunOutcomes* outcomes = FindLink<HeroRunOutcomes>(&Owner())) outcomes->SetDownBonusRoad(2);
}

}  // namespace game
