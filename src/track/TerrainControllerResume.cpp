// The resume point: where the next run (and the menu behind the main page) starts.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace game {

// Appends to listCodeTerrain rather than replacing it, so a caller wanting only the current chain
// clears it first. Null segments add neither a code nor a stray separator.
void TerrainController::GetListCodeTerrainNow() {
  bool first = listCodeTerrain.empty();
  for (const auto& segment : listShowTerrain) {
    if (!segment) continue;
    if (!first) listCodeTerrain += ';';
    listCodeTerrain += segment->codeTerrain;
    first = false;
  }
}

engine::Vector4 TerrainController::GetPointRunTerrain() {
  // A scene outside the normal list gives all zeros and leaves listCodeTerrain as it was.
  if (std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScenesNow) ==
      listIndexScenesNormal.end())
    return engine::Vector4(0, 0, 0, 0);

  int count = SceneCodeCount(indexScenesNow);
  int slot = runCodeTerrain - maxShowTerrainFront;
  float ground = 0;
  if (engine::GameObject* hero = Modules::mainCharacter.Get()) {
    if (groundNearOfHero) {
      ground = groundNearOfHero(*hero);
    } else if (!warnedNoGroundProbe_) {
      warnedNoGroundProbe_ = true;
      engine::Log::Warning("the track has no ground probe of the hero; resume height 0");
    }
  }
  listCodeTerrain.clear();
  // A negative slot wraps. With runCodeTerrain 2, maxShowTerrainFront 5 and 20 codes, -3 becomes
  // 17; while gameGuide is "YES" it becomes 2, which is runCodeTerrain itself.
  if (slot < 0) slot += Modules::gameGuide == "YES" ? maxShowTerrainFront : count;

  auto point = [&](int atSlot, float depth, float height) {
    return engine::Vector4(static_cast<float>(indexScenesNow), static_cast<float>(atSlot), depth, height);
  };
  if (listShowTerrain.size() < 2) {
    if (listShowTerrain.empty() || !listShowTerrain.front()) return point(slot, 0, ground);
    const TerrainInformation& only = *listShowTerrain.front();
    listCodeTerrain = only.codeTerrain;
    return point(slot, only.Owner().GetTransform().Position().z, ground);
  }

  const TerrainInformation* first = listShowTerrain[0].Get();
  const TerrainInformation* second = listShowTerrain[1].Get();
  if (first && first->supportMenu) {
    GetListCodeTerrainNow();
    // The position is the centre, so this asks that the second segment's near edge lie at
    // destanShowMore or beyond: with length 10 and destanShowMore 20, z must be at least 25.
    bool secondFits = second && (second->supportMenu || second->Owner().GetTransform().Position().z >=
                                                            0.5f * second->lengthTerrain + destanShowMore);
    if (secondFits) return point(slot, first->Owner().GetTransform().Position().z, ground);
    return point(slot, 0, 0);
  }
  // The first segment cannot hold the menu, so the nearest earlier slot whose default instance can
  // is taken, with listCodeTerrain left empty. Slot -1 means none was found.
  for (int earlier = slot - 1; earlier >= 0; --earlier) {
    const TerrainInformation* instance = DefaultInstance(indexScenesNow, earlier);
    if (instance && instance->supportMenu) return point(earlier, 0, 0);
  }
  return point(-1, 0, 0);
}

}  // namespace game
