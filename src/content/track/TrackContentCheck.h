#pragma once
// The rules the track's data must keep for the chain to work, checked over every scene: codes
// that save safely, every slot with a template, alternates from the same scene, a normal scene 0
// that a fresh install and the tutorial can use, bonus scenes long enough for the rewind, enough
// normal scenes for a change of scene, a way through every segment and across every joint of
// two segments that can be laid one after the other.
#include <string>
#include <vector>

#include "content/track/SegmentDesign.h"

namespace game::track {

// Letters and digits only: the save alphabet holds them whatever its order, and ";" joins saved codes.
bool IsSafeSegmentCode(const std::string& code);

// chainLength: the chain's segment count in forward running (maxShowTerrainFront).
std::vector<std::string> CheckTrackScenes(const std::vector<TrackSceneDesign>& scenes, int chainLength);

}  // namespace game::track
