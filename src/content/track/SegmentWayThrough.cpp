#include "content/track/SegmentWayThrough.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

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

std::string Describe(const std::string& code, const char* what, int value) {
  char line[160];
  std::snprintf(line, sizeof line, "%s: %s %d", code.c_str(), what, value);
  return line;
}

}  // namespace

std::vector<std::vector<RowCell>> SegmentRows(const SegmentDesign& design) {
  size_t rows = static_cast<size_t>(std::max(1.0f, std::ceil(design.length)));
  std::vector<std::vector<RowCell>> cells(3, std::vector<RowCell>(rows, RowCell::Free));
  for (const Piece& piece : design.pieces) {
    if (piece.lane < -1 || piece.lane > 1 || piece.substitute) continue;
    std::vector<RowCell>& lane = cells[static_cast<size_t>(piece.lane + 1)];
    float from = piece.distance;
    float to = piece.distance + piece.size;
    switch (piece.kind) {
      case PieceKind::BarrierLow: Mark(lane, from, to, RowCell::Low); break;
      case PieceKind::BarrierHigh: Mark(lane, from, to, RowCell::High); break;
      case PieceKind::TrainParked: Mark(lane, from, to, RowCell::Roof); break;
      case PieceKind::TrainRamp:
        Mark(lane, from, from + kRampLength, RowCell::Ramp);
        Mark(lane, from + kRampLength, to, RowCell::Roof);
        break;
      // A moving train comes towards the hero: its lane is closed from the segment's start to its end.
      case PieceKind::TrainMoving: Mark(lane, 0, to, RowCell::Blocked); break;
      default: break;
    }
  }
  return cells;
}

WayThrough CheckWayThrough(const SegmentDesign& design) {
  WayThrough result;
  for (const Piece& piece : design.pieces) {
    if (piece.lane < -1 || piece.lane > 1) result.problems.push_back(Describe(design.code, "piece in lane", piece.lane));
    if (piece.distance < 0 || piece.distance + piece.size > design.length + 1e-3f)
      result.problems.push_back(Describe(design.code, "piece leaves the segment at distance",
                                         static_cast<int>(piece.distance)));
    if (piece.kind == PieceKind::TrainRamp && piece.size <= kRampLength)
      result.problems.push_back(Describe(design.code, "ramp train with no train behind the ramp at",
                                         static_cast<int>(piece.distance)));
  }

  auto cells = SegmentRows(design);
  int rows = static_cast<int>(cells[0].size());
  auto at = [&](int lane, int row) { return cells[static_cast<size_t>(lane + 1)][static_cast<size_t>(row)]; };

  // reach[row][lane][level]: level 0 on the ground, 1 on a roof.
  std::vector<std::array<std::array<bool, 2>, 3>> everReached(static_cast<size_t>(rows));
  for (int entry = -1; entry <= 1; ++entry) {
    if (!Ground(at(entry, 0))) continue;  // a lane closed at the start must be left in the segment before
    std::vector<std::array<std::array<bool, 2>, 3>> reach(static_cast<size_t>(rows));
    reach[0][static_cast<size_t>(entry + 1)][0] = true;
    for (int row = 0; row + 1 < rows; ++row) {
      for (int lane = -1; lane <= 1; ++lane) {
        for (int level = 0; level < 2; ++level) {
          if (!reach[static_cast<size_t>(row)][static_cast<size_t>(lane + 1)][static_cast<size_t>(level)]) continue;
          RowCell here = at(lane, row);
          RowCell next = at(lane, row + 1);
          auto reachAt = [&](int r, int l, int v) {
            reach[static_cast<size_t>(r)][static_cast<size_t>(l + 1)][static_cast<size_t>(v)] = true;
          };
          // Straight on: a ramp leads up onto the roof behind it; a roof's end drops back to the ground.
          if (level == 0) {
            if (Ground(next)) reachAt(row + 1, lane, 0);
            else if (next == RowCell::Roof && here == RowCell::Ramp) reachAt(row + 1, lane, 1);
          } else {
            if (next == RowCell::Roof) reachAt(row + 1, lane, 1);
            else if (Ground(next)) reachAt(row + 1, lane, 0);
          }
          // A lane change: both lanes must stay passable at the hero's level while it crosses.
          for (int side : {-1, 1}) {
            int target = lane + side;
            if (target < -1 || target > 1 || row + kLaneChangeRows >= rows) continue;
            bool allGround = true, allRoof = true;
            for (int k = 1; k <= kLaneChangeRows; ++k) {
              RowCell from = at(lane, row + k), to = at(target, row + k);
              if (!Ground(from) || !Ground(to)) allGround = false;
              if (from != RowCell::Roof || to != RowCell::Roof) allRoof = false;
            }
            if (level == 0 && allGround) reachAt(row + kLaneChangeRows, target, 0);
            if (level == 1) {
              if (allRoof) reachAt(row + kLaneChangeRows, target, 1);
              // Stepping off a roof sideways onto open ground.
              bool dropOff = true;
              for (int k = 1; k <= kLaneChangeRows; ++k)
                if (!Ground(at(target, row + k))) dropOff = false;
              if (dropOff) reachAt(row + kLaneChangeRows, target, 0);
            }
          }
        }
      }
    }
    bool through = false;
    for (int lane = 0; lane < 3; ++lane) through = through || reach[static_cast<size_t>(rows - 1)][static_cast<size_t>(lane)][0] ||
                                                   reach[static_cast<size_t>(rows - 1)][static_cast<size_t>(lane)][1];
    if (!through) {
      result.problems.push_back(Describe(design.code, "no way through from entry lane", entry));
    }
    for (int row = 0; row < rows; ++row)
      for (int lane = 0; lane < 3; ++lane)
        for (int level = 0; level < 2; ++level)
          if (reach[static_cast<size_t>(row)][static_cast<size_t>(lane)][static_cast<size_t>(level)])
            everReached[static_cast<size_t>(row)][static_cast<size_t>(lane)][static_cast<size_t>(level)] = true;
  }
  for (int row = 0; row < rows; ++row) {
    bool any = false;
    for (int lane = 0; lane < 3; ++lane) any = any || everReached[static_cast<size_t>(row)][static_cast<size_t>(lane)][0] ||
                                                everReached[static_cast<size_t>(row)][static_cast<size_t>(lane)][1];
    if (!any) {
      result.firstStuckRow = row;
      result.problems.push_back(Describe(design.code, "no lane can be reached at row", row));
      break;
    }
  }
  result.ok = result.problems.empty();
  return result;
}

}  // namespace game::track
