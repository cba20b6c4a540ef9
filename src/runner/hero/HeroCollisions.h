#pragma once
// What the hero's contacts do to the run: the stumble that brings the chaser closer, the crashes
// with their clips and the save-me offer, the hoverboard that absorbs a crash, the board's wall
// ride, the balloon landing, leaving the bonus road, the head-start lock under low ceilings and the
// camera's return from a gate. Lives on the hero's object beside HeroController and HeroPowerUps.
//
// Where its methods live:
//   HeroCollisionBalloon.cpp    The balloon's landing and its removal a little later (kept …
//   HeroCollisionBonusRoad.cpp  Leaving the bonus road
//   HeroCollisionCrash.cpp      The crash that ends a run, the save-me offer after it, the …
//   HeroCollisionHeadStart.cpp  The head-start lock
//   HeroCollisionSkis.cpp       The hoverboard against obstacles
//   HeroCollisions.cpp          The hero's contacts
#include "platform/core/Component.h"
#include "runner/hero/HeroLinks.h"
#include "state/Enums.h"

namespace game {

class HeroController;
class HeroPowerUps;

class HeroCollisions final : public engine::Component, public HeroRunOutcomes {
  ENGINE_COMPONENT(HeroCollisions)
 public:
  void Awake() override;
  static void BindMethods(engine::MethodTable& table);

  // ---- outcomes of contacts ----
  void RemoveSpeedSlow() override;
  void ColliderObjectSlowSpeed() override;
  void ColliderWithBarrier(TypeFalling typeDie) override;
  void RebornSkis() override;
  void ColliderFront(const BarrierInformation* barrier) override;
  void StartSkisWallRide(bool leftSide) override;
  void LandBalloon(engine::GameObject& ground) override;
  void RemoveJumperItem(bool setAni) override;
  void RemoveRocketItem(bool setAni) override;
  void RemoveCableItem(bool setAni) override;
  void SetDownBonusRoad(int typeAni) override;
  void ShowPanelCrack() override;

  // ---- calls by name ----
  void ShowBoxSaveMe();
  void UpdateFarEnemy();
  void CheckCeintBlock();
  void CheckEffectBonusDone();
  void DestroyBalloon();
  void SetBackObjectFollow();
  // The end of an online race: the hero stands still.
  void SetStopGame();
  // ColliderWithBarrier by the number of a TypeFalling.
  void ColliderWithBarrierByCode(int typeDie);

 private:
  HeroController* Hero();
  HeroPowerUps* PowerUps();
  void CancelHeroCalls();
  bool InItemFlight() const;

  engine::Ref<HeroController> hero_;
  engine::Ref<HeroPowerUps> powerUps_;
};

}  // namespace game
