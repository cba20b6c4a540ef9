#include "content/track/SegmentWayThrough.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace game::track {
namespace {

// When two pieces claim a row of a lane, the harder one counts.
int Severity(RowCell cell) { return static_cast<int>(cell); }

void Mark(std::vector<RowCell>& lane, float from, float to, RowCell cell) {
  int first = std::max(0, static_cast<int>(std::floor(from)));
  int last = std::min(static_cast<int>(lane.size()), static_cast<int>(std::ceil(to)));
  for (int row = first; row < last; ++row)
    if (Severity(cell) > Severity(lane[static_cast<size_t>(row)])) lane[static_cast<size_t>(row)] = cell;
}

bool Ground(RowCell cell) {
  return cell == RowCell::Free || cell == RowCell::Low || cell == RowCell::High || cell == RowCell::Ramp;
}

constexpr int kGroundLevel = 0;
constexpr int kRoofLevel = 1;

class Rows {
 public:
  explicit Rows(std::vector<std::vector<RowCell>> cells) : cells_(std::move(cells)) {}
  int Count() const { return static_cast<int>(cells_[0].size()); }
  RowCell At(int lane, int row) const { return cells_[static_cast<size_t>(lane + 1)][static_cast<size_t>(row)]; }

 private:
  std::vector<std::vector<RowCell>> cells_;
};

// Which (row, lane, level) the hero can be at.
class Reach {
 public:
  explicit Reach(int rows) : marks_(static_cast<size_t>(rows) * 6, false) {}
  void Mark(int row, int lane, int level) { marks_[Index(row, lane, level)] = true; }
  bool Has(int row, int lane, int level) const { return marks_[Index(row, lane, level)]; }
  bool AnyAt(int row) const {
    for (int lane = -1; lane <= 1; ++lane)
      if (Has(row, lane, kGroundLevel) || Has(row, lane, kRoofLevel)) return true;
    return false;
  }
  void Add(const Reach& other) {
    for (size_t i = 0; i < marks_.size(); ++i) marks_[i] = marks_[i] || other.marks_[i];
  }

 private:
  static size_t Index(int row, int lane, int level) { return static_cast<size_t>(row * 6 + (lane + 1) * 2 + level); }
  std::vector<bool> marks_;
};

// Every move from one reachable place: straight on, or a lane change to either side.
void Advance(const Rows& rows, Reach& reach, int row, int lane, int level) {
  RowCell here = rows.At(lane, row);
  RowCell next = rows.At(lane, row + 1);
  // Straight on: a ramp leads up onto the roof behind it; a roof's end drops back to the ground.
  if (level == kGroundLevel) {
    if (Ground(next)) reach.Mark(row + 1, lane, kGroundLevel);
    else if (next == RowCell::Roof && here == RowCell::Ramp) reach.Mark(row + 1, lane, kRoofLevel);
  } else {
    if (next == RowCell::Roof) reach.Mark(row + 1, lane, kRoofLevel);
    else if (Ground(next)) reach.Mark(row + 1, lane, kGroundLevel);
  }
  // A lane change: both lanes stay passable at the hero's level while it crosses, or it steps off
  // a roof sideways onto open ground.
  int arrive = row + kLaneChangeRows;
  if (arrive >= rows.Count()) return;
  for (int side : {-1, 1}) {
    int target = lane + side;
    if (target < -1 || target > 1) continue;
    bool bothGround = true, bothRoof = true, targetGround = true;
    for (int k = 1; k <= kLaneChangeRows; ++k) {
      RowCell from = rows.At(lane, row + k), to = rows.At(target, row + k);
      bothGround = bothGround && Ground(from) && Ground(to);
      bothRoof = bothRoof && from == RowCell::Roof && to == RowCell::Roof;
      targetGround = targetGround && Ground(to);
    }
    if (level == kGroundLevel && bothGround) reach.Mark(arrive, target, kGroundLevel);
    if (level == kRoofLevel && bothRoof) reach.Mark(arrive, target, kRoofLevel);
    if (level == kRoofLevel && targetGround) reach.Mark(arrive, target, kGroundLevel);
  }
}

std::string Describe(const std::string& code, const char* what, int value) {
  char line[160];
  std::snprintf(line, sizeof line, "%s: %s %d", code.c_str(), what, value);
  return line;
}

// Marks the design's pieces on the rows, the design starting at row `offset`. A coming train
// closes its lane from `trainDrift` rows before its near end, or with a negative drift from the
// design's own start.
void MarkDesign(std::vector<std::vector<RowCell>>& cells, const SegmentDesign& design, float offset, float trainDrift) {
  for (const Piece& piece : design.pieces) {
    if (piece.lane < -1 || piece.lane > 1 || piece.substitute) continue;
    std::vector<RowCell>& lane = cells[static_cast<size_t>(piece.lane + 1)];
    float from = offset + piece.distance;
    float to = from + piece.size;
    switch (piece.kind) {
      case PieceKind::BarrierLow: Mark(lane, from, to, RowCell::Low); break;
      case PieceKind::BarrierHigh: Mark(lane, from, to, RowCell::High); break;
      case PieceKind::TrainParked: Mark(lane, from, to, RowCell::Roof); break;
      case PieceKind::TrainRamp:
        Mark(lane, from, from + kRampLength, RowCell::Ramp);
        Mark(lane, from + kRampLength, to, RowCell::Roof);
        break;
      case PieceKind::TrainMoving: Mark(lane, trainDrift < 0 ? offset : from - trainDrift, to, RowCell::Blocked); break;
      default: break;
    }
  }
}

std::vector<std::vector<RowCell>> EmptyRows(float length) {
  size_t rows = static_cast<size_t>(std::max(1.0f, std::ceil(length)));
  return std::vector<std::vector<RowCell>>(3, std::vector<RowCell>(rows, RowCell::Free));
}

// From every lane open at the first row, some way must reach the last row.
void CheckRows(const std::string& code, const Rows& rows, WayThrough& result) {
  Reach everReached(rows.Count());
  for (int entry = -1; entry <= 1; ++entry) {
    if (!Ground(rows.At(entry, 0))) continue;  // a lane closed at the start must be left in the segment before
    Reach reach(rows.Count());
    reach.Mark(0, entry, kGroundLevel);
    for (int row = 0; row + 1 < rows.Count(); ++row)
      for (int lane = -1; lane <= 1; ++lane)
        for (int level : {kGroundLevel, kRoofLevel})
          if (reach.Has(row, lane, level)) Advance(rows, reach, row, lane, level);
    if (!reach.AnyAt(rows.Count() - 1))
      result.problems.push_back(Describe(code, "no way through from entry lane", entry));
    everReached.Add(reach);
  }
  for (int row = 0; row < rows.Count(); ++row)
    if (!everReached.AnyAt(row)) {
      result.firstStuckRow = row;
      result.problems.push_back(Describe(code, "no lane can be reached at row", row));
      break;
    }
}

}  // namespace

// A coming train closes its lane from the segment's start to its end.
std::vector<std::vector<RowCell>> SegmentRows(const SegmentDesign& design) {
  std::vector<std::vector<RowCell>> cells = EmptyRows(design.length);
  MarkDesign(cells, design, 0, -1);
  return cells;
}

WayThrough CheckWayThrough(const SegmentDesign& design) {
  WayThrough result;
  for (const Piece& piece : design.pieces) {
    if (piece.lane < -1 || piece.lane > 1)
      result.problems.push_back(Describe(design.code, "piece in lane", piece.lane));
    if (piece.distance < 0 || piece.distance + piece.size > design.length + 1e-3f)
      result.problems.push_back(Describe(design.code, "piece leaves the segment at distance",
                                         static_cast<int>(piece.distance)));
    if (piece.kind == PieceKind::TrainRamp && piece.size <= kRampLength)
      result.problems.push_back(Describe(design.code, "ramp train with no train behind the ramp at",
                                         static_cast<int>(piece.distance)));
  }

  CheckRows(design.code, Rows(SegmentRows(design)), result);
  result.ok = result.problems.empty();
  return result;
}

WayThrough CheckJoin(const SegmentDesign& first, const SegmentDesign& second) {
  WayThrough result;
  std::vector<std::vector<RowCell>> cells = EmptyRows(first.length + second.length);
  MarkDesign(cells, first, 0, -1);
  MarkDesign(cells, second, first.length, kTrainDriftAtTopSpeed);
  CheckRows(first.code + " then " + second.code, Rows(std::move(cells)), result);
  result.ok = result.problems.empty();
  return result;
}

}  // namespace game::track
