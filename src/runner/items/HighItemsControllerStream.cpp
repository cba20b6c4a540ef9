// The air stream of HighItemsController: coins in rows, one lane at a time, while the hero flies.
#include <cmath>

#include "platform/core/Engine.h"
#include "runner/items/HighItemsController.h"
#include "runner/items/ItemInformation.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace game {
namespace {

constexpr float kLaneWidth = 5;

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int RandomSide(engine::Random& random) { return random.Range(0, 2) == 0 ? -1 : 1; }

}  // namespace

// The controller is kept once found. The list's last segment is taken as the farthest, so the list
// must run from near to far; null leaves the object without a new carrier.
engine::GameObject* HighItemsController::FarthestSegment() {
  if (!terrain_) {
    engine::Engine& engine = engine::Engine::Get();
    if (engine::GameObject* camera = engine.Find("MainCamera")) terrain_ = camera->GetComponent<TerrainController>();
    if (!terrain_)
      for (const auto& root : engine.Roots())
        if (auto* found = root->GetComponentInChildren<TerrainController>()) {
          terrain_ = found;
          break;
        }
  }
  if (!terrain_ || terrain_->listShowTerrain.empty()) return nullptr;
  TerrainInformation* last = terrain_->listShowTerrain.back().Get();
  return last ? &last->Owner() : nullptr;
}

void HighItemsController::MakeRoomOnSegments() const {
  const auto* pool = Modules::poolTerrains ? Modules::poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
  if (!pool) return;
  // Any one segment might end up with the whole pool, so the reserve is the full count on top of
  // its present children.
  const size_t carried = listCoins.size() + listItems.size();
  for (const ListUseTerrain& scene : pool->listUseTerrain)
    for (const engine::Ref<TerrainInformation>& segment : scene.listTerrain)
      if (segment) segment->Owner().ReserveChildren(segment->Owner().ChildCount() + carried);
}

// The position must be set before CallStart, which reads the depth. CallStart may hide the object
// again, so a return from here does not mean it is showing.
void HighItemsController::LayAirObject(engine::GameObject& object, float x) {
  object.SetActive(true);
  object.GetTransform().SetPosition(engine::Vector3(x, heighItems, farMaxItems));
  if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
  // Carried by the segment farthest ahead, so that it travels with the world.
  if (engine::GameObject* segment = FarthestSegment()) object.SetParentObject(segment, true);
}

// Counting starts at 1 because the coin laid just before is counted in: a length of 15 ends after
// 14 more coins.
void HighItemsController::BeginRow() {
  totalCoinLane =
      engine::Engine::Get().Rand().Range(RoundHalfEven(rangeChange.x), RoundHalfEven(rangeChange.y));
  runCoinLane = 1;
}

void HighItemsController::FixedUpdate() {
  if (Modules::statusGame != StatusGame::play) return;
  if (!Modules::useJumper && !Modules::useRocket && !Modules::useCable) {
    // Cleared once after a flight; lockAllItem then keeps later idle steps from hiding the pool
    // again.
    if (!lockAllItem) {
      ResetAllItems();
      lockAllItem = true;
    }
    return;
  }
  lockAllItem = false;
  if (listCoins.empty()) return;
  if (oldIndexCoins < 0 || static_cast<size_t>(oldIndexCoins) >= listCoins.size()) oldIndexCoins = 0;

  engine::GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].Get();
  if (!last || !last->ActiveSelf()) {
    // The first step of a flight: a new row begins at once in the current lane.
    if (last) LayAirObject(*last, static_cast<float>(indexLane) * kLaneWidth);
    BeginRow();
    return;
  }
  // With depth 50 and spacing 5, the next coin waits until the last one has come to 45 or nearer.
  if (last->GetTransform().Position().z > farMaxItems - distance) return;

  int next = -1;
  for (size_t i = 0; i < listCoins.size(); ++i)
    if (listCoins[i] && !listCoins[i]->ActiveSelf()) {
      next = static_cast<int>(i);
      break;
    }
  if (next < 0) return;  // every air coin is out: the stream waits

  float x = static_cast<float>(indexLane) * kLaneWidth;
  // Lanes change only between the centre and a side: going from 0 to 1 gives x = 2.5, and from -1
  // to 0 gives -2.5. The coins after it use the full lane x.
  if (oldLane != indexLane) {
    // The first coin of a row in a new lane sits half-way between the two lanes.
    x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
    oldLane = indexLane;
  }
  LayAirObject(*listCoins[static_cast<size_t>(next)], x);
  ++runCoinLane;
  oldIndexCoins = next;

  // runCoinLane rises by one per coin, so this matches at most once a row: 15 * 0.5 rounds to 8,
  // the eighth coin.
  if (runCoinLane == RoundHalfEven(rangeChange.x * 0.5f)) {
    int draw = engine::Engine::Get().Rand().Range(0, 100);
    // At 5 percent a draw of 0 to 4 passes; a trampoline jump skips the chance.
    if (Modules::useJumper || draw < percentItems) LayPowerUps();
  }
  if (runCoinLane < totalCoinLane) return;

  oldLane = indexLane;
  indexLane = indexLane == 0 ? RandomSide(engine::Engine::Get().Rand()) : 0;
  BeginRow();
}

// Draws without repeats from the hidden items. A k of 1 needs two candidates and lays nothing with
// fewer; a k of 0 lays one item beside the row.
void HighItemsController::LayPowerUps() {
  engine::Random& random = engine::Engine::Get().Rand();
  candidates_.clear();
  for (size_t i = 0; i < listItems.size(); ++i) {
    engine::GameObject* item = listItems[i].Get();
    if (!item || item->ActiveSelf()) continue;
    auto* information = item->GetComponent<ItemInformation>();
    if (!information) continue;
    // Only a trampoline jump may hand out another flight.
    if (!Modules::useJumper &&
        (information->typeItem == TypeItems::jetpack || information->typeItem == TypeItems::hoverbike))
      continue;
    candidates_.push_back(static_cast<int>(i));
  }
  const int k = Modules::useJumper ? 1 : random.Range(0, 2);
  int lanes[2];
  int laneCount = 0;
  if (k == 1 && candidates_.size() >= 2) {
    // Both lanes beside the row.
    if (indexLane == -1) {
      lanes[0] = 0;
      lanes[1] = 1;
    } else if (indexLane == 1) {
      lanes[0] = 0;
      lanes[1] = -1;
    } else {
      lanes[0] = -1;
      lanes[1] = 1;
    }
    laneCount = 2;
  } else if (k == 0 && !candidates_.empty()) {
    lanes[0] = indexLane == 0 ? RandomSide(random) : 0;
    laneCount = 1;
  }
  for (int i = 0; i < laneCount; ++i) {
    int pick = random.Range(0, static_cast<int>(candidates_.size()));
    int index = candidates_[static_cast<size_t>(pick)];
    // Removed so the second lane cannot draw the same item; laneCount never exceeds the
    // candidates, so the draw always has one left.
    candidates_.erase(candidates_.begin() + pick);
    LayAirObject(*listItems[static_cast<size_t>(index)], static_cast<float>(lanes[i]) * kLaneWidth);
  }
}

}  // namespace game
