#pragma once
// Can a skilled player run through a segment design? The track is cut into rows one unit deep; in
// each row each lane is open ground, a barrier to jump or roll, a ramp, a train roof, or blocked.
// From every lane that is open where the segment begins, some sequence of running, jumping,
// rolling, climbing ramps, running on roofs and changing lanes must reach its far end.
#include <string>
#include <vector>

#include "content/track/SegmentDesign.h"

namespace game::track {

enum class RowCell { Free, Low, High, Ramp, Roof, Blocked };

// Rows a lane change takes at the fastest run (the hero crosses 5 units in about 0.25 s).
inline constexpr int kLaneChangeRows = 6;

struct WayThrough {
  bool ok = true;
  int firstStuckRow = -1;  // the first row no lane can reach, or -1
  std::vector<std::string> problems;
};

// cells[lane + 1][row]
std::vector<std::vector<RowCell>> SegmentRows(const SegmentDesign& design);
WayThrough CheckWayThrough(const SegmentDesign& design);

}  // namespace game::track
