#pragma once
// The game's track scenes, in pool order: the index of a scene here is its scene index everywhere
// (saved track positions, the chain's normal and bonus lists).
#include <vector>

#include "content/track/SegmentDesign.h"

namespace game::track {

// Scene 0 is where a fresh install starts and what the tutorial loops over, so it is a normal scene.
inline constexpr int kSceneRailYard = 0;
inline constexpr int kSceneDowntown = 1;
inline constexpr int kSceneHarbour = 2;
inline constexpr int kSceneSkyRoad = 3;

TrackSceneDesign RailYardScene();
TrackSceneDesign DowntownScene();
TrackSceneDesign HarbourScene();
TrackSceneDesign SkyRoadScene();

// Every scene, indexed by scene index; built once.
const std::vector<TrackSceneDesign>& AllTrackScenes();
std::vector<int> NormalSceneIndices();
std::vector<int> BonusSceneIndices();

}  // namespace game::track
