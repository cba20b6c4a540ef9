#pragma once
// The shared pool of air objects and pick-up effects, on Modules::poolOthers. While the hero flies
// it lays a stream of coins, now and then with power-ups beside it, high above the track ahead;
// it plays the sparkle of coins that appear and the effects of coins and items picked up.
//
// Where its methods live:
//   HighItemsController.cpp        The rows of air items, their creation and pick-up
//   HighItemsControllerStream.cpp  The air stream of HighItemsController
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "state/Modules.h"

namespace game {

class TerrainController;

class HighItemsController final : public engine::Component {
  ENGINE_COMPONENT(HighItemsController)
 public:
  // Height of the air objects: the flights hold the hero's feet at 20, and a row at 21 meets his
  // pick-up volume at mid-body (at 27 no flight could reach it).
  float heighItems = 21;
  float farMaxItems = 50;   // depth at which they are laid
  engine::Vector2 rangeChange{15, 30};  // bounds of a coin row's length
  int percentItems = 5;     // chance in percent of power-ups beside a row
  ObjectRefList listCoins;  // the air coins
  ObjectRefList listItems;  // the air power-ups
  ObjectRefList listParCoins;     // sparkles for coins that appear (particle emitters)
  ObjectRefList listParEatCoins;  // pick-up effects of coins (PlayParticle)
  ObjectRefList listParEatItems;  // pick-up effects of other items (PlayParticle)
  bool lockAllItem = true;  // the air objects have been cleared since the last flight
  int oldIndexCoins = 0;    // the coin laid last
  int runCoinLane = 0;      // coins laid in the current row
  static constexpr int kFirstRowLength = 15;
  int totalCoinLane = kFirstRowLength;  // length of the current row
  int indexLane = 0;        // lane of the current row (-1, 0, 1)
  int oldLane = 0;          // lane of the previous row
  float distance = 5;       // spacing of the coins along the track

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&HighItemsController::ResetAllItems>("ResetAllItems");
    table.Bind<&HighItemsController::RestartStream>("RestartStream");
  }
  void VisitRefs(engine::RefVisitor& visitor) override {
    visitor(listCoins, listItems, listParCoins, listParEatCoins, listParEatItems);
  }

  // The pool on Modules::poolOthers, or null.
  static HighItemsController* Find();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Hides every air coin and air power-up.
  void ResetAllItems();
  // The stream of air objects as at the start: each run's flights begin their rows the same way.
  void RestartStream();
  // The sparkle of coins appearing, on parent.
  void PlayEffectCoin(engine::GameObject* parent);
  // The pick-up effect and sound of a coin at a point.
  void PlayEffectEatCoins(const engine::Vector3& pointShow);
  // The pick-up effect and sound of another item at a point.
  void PlayEffectEatItems(const engine::Vector3& pointShow);

 private:
  // One coin or power-up of the stream: shown, placed, started and carried by the farthest segment.
  void LayAirObject(engine::GameObject& object, float x);
  // Every pooled segment gets room for all the air objects it may carry, so laying them never
  // grows a segment's child list during a run.
  void MakeRoomOnSegments() const;
  void BeginRow();
  void LayPowerUps();
  engine::GameObject* FarthestSegment();
  static void PlayFirstIdle(const ObjectRefList& effects, const engine::Vector3& point, bool coins);

  engine::Ref<TerrainController> terrain_;
  std::vector<int> candidates_;  // scratch for the power-up draw
};

}  // namespace game
