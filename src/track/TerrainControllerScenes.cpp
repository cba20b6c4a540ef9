// Changing the track scene: the bonus road's rewinding scene and the return to a normal scene.
#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace game {

void TerrainController::SetBonusScene() {
  if (listIndexScenesBonus.empty()) {
    engine::Log::Error("no bonus track scene is set; the bonus road keeps the current scene");
    return;
  }
  if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(false);
  maxShowTerrainFront = originMaxShowFront + 1;
  maxShowTerrainBack = originMaxShowBack + 1;

  oldSpeedGame = Modules::speedGame;
  Modules::speedGame = 0;
  runFront = -1;
  HideChain();

  oldIndexScenesNow = indexScenesNow;
  engine::Random& random = LayDraws();
  indexScenesNow =
      listIndexScenesBonus[static_cast<size_t>(random.Range(0, static_cast<int>(listIndexScenesBonus.size())))];
  pointCodeTerrain = 0;
  runCodeTerrain = SceneCodeCount(indexScenesNow) - 1;
  listCodeTerrain.clear();

  // Scheduled before the segments are laid: a scene short enough to turn while they are laid
  // cancels the rewind speed-up in that turn instead of keeping it running on the road.
  Invoke("UpdateSpeedBack", Modules::timeShowChest);
  for (int i = 0; i < maxShowTerrainBack; ++i) AddNewTerrain(true);
}

void TerrainController::UpdateSpeedBack() {
  Modules::speedGame += 0.75f;
  if (Modules::speedGame < 10) Invoke("UpdateSpeedBack", 0.25f);
}

void TerrainController::SetNewScene(int indexScene) {
  if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
  runFront = 1;
  HideChain();

  int inUse = indexScenesNow;
  if (oldIndexScenesNow != -1) {
    indexScenesNow = oldIndexScenesNow;
    oldIndexScenesNow = -1;
  } else if (indexScene >= 0) {
    indexScenesNow = indexScene;
  } else {
    long others = std::count_if(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                [&](int scene) { return scene != inUse; });
    if (others == 0) {
      // With a single normal scene there is nothing else to draw; keep it rather than loop for ever.
      engine::Log::Warning("only one normal track scene; the scene change keeps it");
    } else {
      engine::Random& random = LayDraws();
      int size = static_cast<int>(listIndexScenesNormal.size());
      do {
        indexScenesNow = listIndexScenesNormal[static_cast<size_t>(random.Range(0, size))];
      } while (indexScenesNow == inUse);
    }
  }
  pointCodeTerrain = 0;
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

}  // namespace game
