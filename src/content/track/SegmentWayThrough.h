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

// How far a coming train closes on a hero running at top speed before they meet: a train laid
// nearer than this to its segment's start already closes its lane in the segment before.
inline constexpr float kTrainDriftAtTopSpeed = 26;

// cells[lane + 1][row]
std::vector<std::vector<RowCell>> SegmentRows(const SegmentDesign& design);
WayThrough CheckWayThrough(const SegmentDesign& design);
// The two designs laid one after the other: from every lane open where the first begins, a way
// must lead to the end of the second, across the joint (where a coming train of the second, or a
// wall at the first's end, can leave too little room).
WayThrough CheckJoin(const SegmentDesign& first, const SegmentDesign& second);

}  // namespace game::track
