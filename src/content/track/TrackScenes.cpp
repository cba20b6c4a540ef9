#include "content/track/TrackScenes.h"

namespace game::track {

const std::vector<TrackSceneDesign>& AllTrackScenes() {
  static const std::vector<TrackSceneDesign> scenes = {RailYardScene(), DowntownScene(), HarbourScene(),
                                                       SkyRoadScene()};
  return scenes;
}

std::vector<int> NormalSceneIndices() {
  std::vector<int> indices;
  const auto& scenes = AllTrackScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (!scenes[i].bonus) indices.push_back(static_cast<int>(i));
  return indices;
}

std::vector<int> BonusSceneIndices() {
  std::vector<int> indices;
  const auto& scenes = AllTrackScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].bonus) indices.push_back(static_cast<int>(i));
  return indices;
}

}  // namespace game::track
