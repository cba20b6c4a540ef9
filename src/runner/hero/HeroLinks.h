#pragma once
// What the hero's movement asks of the other runner components. Each link is a small interface that
// the named component implements; the hero looks it up where that component lives and skips the call
// while nothing there implements it. Components of other folders are reached by calls by name or
// through the hooks that the content wires (HeroSceneHooks).
#include <functional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "state/Enums.h"

namespace game {

class BarrierInformation;

// The run outcomes of contacts and items, on the hero's own object (the collisions and power-ups half
// of the hero).
class HeroRunOutcomes {
 public:
  virtual ~HeroRunOutcomes() = default;
  // speedAddMoreUse back to 1 when a slowdown holds it below.
  virtual void RemoveSpeedSlow() = 0;
  // The stumble that brings the chaser closer.
  virtual void ColliderObjectSlowSpeed() = 0;
  // The crash that ends the run.
  virtual void ColliderWithBarrier(TypeFalling typeDie) = 0;
  // The hoverboard absorbs a crash.
  virtual void RebornSkis() = 0;
  // A head-on contact: a ridden board is spent, a barrier crashes the hero; barrier is null when the
  // object is not an obstacle.
  virtual void ColliderFront(const BarrierInformation* barrier) = 0;
  // A side contact with a board-friendly barrier while riding a board: the wall ride.
  virtual void StartSkisWallRide(bool leftSide) = 0;
  // The falling balloon touches the ground object.
  virtual void LandBalloon(engine::GameObject& ground) = 0;
  // Item flights end at the top of their rise.
  virtual void RemoveJumperItem(bool setAni) = 0;
  virtual void RemoveRocketItem(bool setAni) = 0;
  virtual void RemoveCableItem(bool setAni) = 0;
  // Drops the hero off the bonus road: 0 fell, 1 crashed, 2 took a bonus box.
  virtual void SetDownBonusRoad(int typeAni) = 0;
  // The cracked-glass panel after a crash into the scenery.
  virtual void ShowPanelCrack() = 0;
};

// The camera controller, on the main camera's object.
class HeroCameraLink {
 public:
  virtual ~HeroCameraLink() = default;
  virtual void ResetTimeFollow() = 0;
  virtual void SetTimeFollow(float timeFollow) = 0;
  // deltaPoint back to originDeltaPoint.
  virtual void ResetDeltaPoint() = 0;
  virtual void SetPointAngle(const engine::Vector3& point, const engine::Vector3& angles, float time,
                             float timeFollow) = 0;
  // A short shake of the view that dies away over seconds (a crash).
  virtual void Shake(float seconds, float strength) = 0;
};

// A bonus-road piece that can fall away under the hero.
class GroundTrapLink {
 public:
  virtual ~GroundTrapLink() = default;
  virtual bool GetStatusTrap() const = 0;
};

// Answers from the interface layer, wired by the content that builds the main scene. Unset hooks
// answer "none".
struct HeroSceneHooks {
  // True while a timer panel of that kind runs under Modules::containMesItems.
  std::function<bool(TypeItems)> itemTimerRunning;
  // The chaser object of the main page.
  std::function<engine::GameObject*()> enemyLeft;
  // Shows the localised text of a key ("playSwipeRight", "playSwipeUp", "playSwipeDown",
  // "playUseHoverboard") on the tutorial label "TextGuide".
  std::function<void(engine::GameObject& label, std::string_view textKey)> showGuideText;
  // The white flash over the screen at a crash.
  std::function<void()> crashFlash;
};

// The first component of the object that implements Link, or null (also for a null object).
template <class Link>
Link* FindLink(const engine::GameObject* object) {
  return object ? object->GetComponent<Link>() : nullptr;
}

// The first component of the object with the given class name, or null.
engine::Component* FindComponentByType(const engine::GameObject* object, std::string_view typeName);

}  // namespace game
