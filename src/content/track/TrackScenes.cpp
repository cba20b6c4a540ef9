/*
 * Gathers the four scenes in index order and sets which designs may stand in for one another.
 * AllTrackScenes builds the list on its first call and runs MixDesigns on each scene before
 * handing it out. The two index functions filter that same list by the bonus flag.
 */
#include "content/track/TrackScenes.h"

#include <algorithm>

namespace game::track {

bool HasTunnel(const SegmentDesign& design) {
  return std::any_of(design.pieces.begin(), design.pieces.end(),
                     [](const Piece& piece) { return piece.kind == PieceKind::Tunnel; });
}

void MixDesigns(TrackSceneDesign& scene) {
  if (scene.bonus) return;  // a bonus road runs its slots in order
  for (SegmentDesign& design : scene.designs) {
    design.alternates.clear();
    design.percentRan = 0;
    // The reset above comes first, so a tunnel design ends up with no alternates and a chance of
    // zero.
    if (HasTunnel(design)) continue;
    // If A, B and C are tunnel-free, slotted and alike in supportMenu, A gets B and C. A design
    // that no slot names is offered to none.
    for (const SegmentDesign& other : scene.designs)
      if (other.code != design.code && !HasTunnel(other) && other.supportMenu == design.supportMenu &&
          std::find(scene.slots.begin(), scene.slots.end(), other.code) != scene.slots.end())
        design.alternates.push_back(other.code);
    if (!design.alternates.empty()) design.percentRan = kPercentOtherDesign;
  }
}

const std::vector<TrackSceneDesign>& AllTrackScenes() {
  static const std::vector<TrackSceneDesign> scenes = [] {
    std::vector<TrackSceneDesign> all = {RailYardScene(), DowntownScene(), HarbourScene(), SkyRoadScene()};
    for (TrackSceneDesign& scene : all) MixDesigns(scene);
    return all;
  }();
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
