#pragma once
// The hero's pick-ups and power-ups: what touching a pick-up does, the effect of each item kind,
// the hoverboard call, the flights' speed and styles, the removers the timer panels call when an
// item runs out, and the mission and letter counting of a run. Lives on the hero's object beside
// HeroController, which it drives for the moves; the contacts' outcomes are HeroCollisions'.
//
// Where its methods live:
//   HeroPowerUpFlights.cpp   What every item flight shares
//   HeroPowerUpGoals.cpp     Counting the run's mission items and challenge letters, and paying …
//   HeroPowerUpItems.cpp     What each item kind does when it is taken or bought
//   HeroPowerUpRemovers.cpp  Ending items
//   HeroPowerUpSkis.cpp      The hoverboard call (the double tap) and the board's end through …
//   HeroPowerUpStyles.cpp    The running style follows the items
//   HeroPowerUps.cpp         The hero's power-ups
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "runner/hero/HeroEnums.h"
#include "state/Enums.h"

namespace engine {
class Collider;
}

namespace game {

class HeroController;

// Game operations whose owners are not part of the runner: the mission and challenge panels and
// rewards. Wired by the content that has them; an unset hook is skipped (an unpaid reward is logged).
struct HeroGoalHooks {
  // Pays reward kind indexBonus of the amount, with a caption (empty: none).
  std::function<void(int indexBonus, const std::string& title, int valueBonus)> bonusMissionsChallenge;
  std::function<void()> updateValueMissions;
  std::function<void()> updateValueChallenge;
};

class HeroPowerUps final : public engine::Component {
  ENGINE_COMPONENT(HeroPowerUps)
 public:
  HeroGoalHooks goalHooks;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  static void BindMethods(engine::MethodTable& table);

  // The hero touched a pick-up object.
  void TouchItem(engine::GameObject& object);
  // Applies one item; pointXItems is the world x the item was taken at, useBuy marks a boost bought
  // from the run's boost buttons.
  void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
  // The double tap: starts a hoverboard.
  void UseSkis();

  // End one item. setAni also plays the matching clip change.
  void RemoveSkisItem(bool setAni);
  void RemovePowerItem();
  void RemoveMagnetItem(bool setAni);
  void RemoveXPointItem();
  void RemoveRocketItem(bool setAni);
  void RemoveJumperItem(bool setAni);
  void RemoveCableItem(bool setAni);
  // Closes the timer panel of that kind.
  void RemoveProgress(TypeItems codeItem);
  // Ends the board through its timer panel (which ends it on the hero), or at once without one.
  void EndSkisByTimer();
  // Plays a once clip that the run waits on; without the clip, or at a clip speed of 0, the state is
  // entered with nothing playing, so the run goes on as if the clip had ended.
  void PlayFlowClip(const engine::ClipHandle& clip, TypeAniRun state);
  // A continued run: the item models come off and a running multiplier is undone.
  void ResetItemUse();
  // The HUD multiplier text.
  void UpdateXPoint();
  void AudoHideChallenge();

  // Running styles that follow the items.
  void SetAniAddMagnet();
  void SetAniRemoveMagnet();
  void SetAniRemoveSkis();
  void SetAniAddRocket();
  void SetAniAddCable();
  void SetAniAddJumper();
  void SetAniRemoveJumperRocketCable();
  void SetAniAddBonus();
  void SetAniAddBalloon();
  // The flights' speed, particles and wider body.
  void CreateEffectItemFly(float factor);
  void RemoveEffectItemFly();
  // The balloon left behind after a landing: hidden and kept under the hero for the next balloon
  // of the same kind, so a balloon taken during a run costs no new objects.
  void ParkBalloon(engine::GameObject& balloon);

 private:
  HeroController* Hero();
  engine::Transform& HeroTransform();
  void HangModel(const engine::Ref<engine::GameObject>& itemTemplate, const char* name);
  void RemoveModel(const char* name);
  void FlightStart(float pointXItems, bool& flag);
  void TakeKey();
  void TakeXPoint();
  void TakeScoreBooster(bool useBuy);
  void TakeBoxBonus();
  void ShowAddPoint(int amount);
  void CountMissionItem();
  void CountChallengeLetter();
  void CountActiveSeconds(float dt);
  engine::GameObject* WearBalloon(engine::GameObject& touched);

  engine::Ref<HeroController> hero_;
  // The last pick-up handled and the physics time it was handled at: the body and the pick-up
  // volume both touch it in the same step.
  engine::Ref<engine::GameObject> lastTouched_;
  double lastTouchedTime_ = -1;
  std::vector<engine::Collider*> wornColliders_;  // scratch for the worn balloon's colliders
  engine::Ref<engine::GameObject> spareBalloon_;
};

}  // namespace game
