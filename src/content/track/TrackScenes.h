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

// Chance that a slot of a normal scene lays another of the scene's designs in place of its own.
inline constexpr int kPercentOtherDesign = 90;

// A design with a tunnel keeps to its own slot and never stands in another.
bool HasTunnel(const SegmentDesign& design);
// Lets every tunnel-free slot of a normal scene lay any other tunnel-free design of the scene, so
// that the order of designs is drawn as a run goes instead of repeating the slot cycle.
void MixDesigns(TrackSceneDesign& scene);

// Every scene, indexed by scene index; built once.
const std::vector<TrackSceneDesign>& AllTrackScenes();
std::vector<int> NormalSceneIndices();
std::vector<int> BonusSceneIndices();

}  // namespace game::track
