/*
 * Steers the hero by planning afresh on each frame. Frame() has LayRows() turn the shown segments
 * into a grid of three lanes by 160 rows, starting at the hero's own z, then has Plan() fill a
 * cost table from the far end back to the hero. It compares the cost of staying with that of
 * changing or jumping lanes now, and otherwise deals with the next barrier in its lane. The grid
 * must be laid before the costs are worked out, since both live in members that the helpers read,
 * and the commands are chosen from both.
 */
#include "PerfectPlayer.h"

#include <algorithm>
#include <cmath>

#include "runner/hero/HeroController.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {
namespace {

using game::track::Piece;
using game::track::PieceKind;
using Cell = PerfectPlayer::Cell;

// Far above any real cost, which counts lane changes within 160 rows, yet small enough that adding
// 1 cannot overflow. Sums may pass it, so tests compare with < or >=, not with equality.
constexpr int kUnreachable = 1 << 20;
constexpr float kBodyMargin = 0.7f;    // the hero's half depth and a little more
constexpr float kRoofLevelY = 5.2f;    // above a ground jump's top, below a train roof

// Rounds up, so a part row counts as a whole one: 0.2 s at 36 units a second is 7.2, giving 8
// rows.
int Rows(float seconds, float unitsPerSecond) { return static_cast<int>(std::ceil(seconds * unitsPerSecond)); }

}  // namespace

PlayerTiming PlayerTiming::ForSpeed(float unitsPerSecond, float trainUnitsPerSecond) {
  PlayerTiming timing;
  // A lane change takes 0.2 s; the jump rises for about 0.3 s, holds and drops: 0.76 s in all;
  // a roll is its clip, 0.6 s.
  timing.laneChangeRows = Rows(0.2f, unitsPerSecond) + 3;
  // The floors here and for the roll keep some warning at low speed: at 10 units a second 0.12 s
  // is only 2 rows, so 3 is used.
  timing.jumpLeadRows = std::max(3, Rows(0.12f, unitsPerSecond));
  timing.airRows = Rows(0.8f, unitsPerSecond);
  timing.dropRows = Rows(0.1f, unitsPerSecond);
  timing.rollLeadRows = std::max(4, Rows(0.2f, unitsPerSecond));
  timing.rollRows = Rows(0.65f, unitsPerSecond);
  // A coming train starts within 100 units of the hero and closes at its own speed as well.
  const float reach = 100;
  // The gap closes at the sum of both speeds, and the train covers its share of it. With the hero
  // at 30 and the train at 10 that is 100 * 10 / 40 = 25, plus 3 to spare.
  timing.trainDrift = reach * trainUnitsPerSecond / (unitsPerSecond + trainUnitsPerSecond) + 3;
  return timing;
}

// Anything outside the grid reads as Blocked, which also ends loops that walk along a barrier past
// the last row.
Cell PerfectPlayer::At(int lane, int row) const {
  if (lane < -1 || lane > 1 || row < 0 || row >= kRows) return Cell::Blocked;
  return cells_[static_cast<size_t>((lane + 1) * kRows + row)];
}

// Covers each row the span touches: 4.3 to 6.2 ahead of the hero marks rows 4, 5 and 6. A span
// wholly behind the hero marks nothing.
void PerfectPlayer::Mark(int lane, float nearZ, float farZ, Cell cell, float heroZ) {
  if (lane < -1 || lane > 1) return;
  const int first = std::max(0, static_cast<int>(std::floor(nearZ - heroZ)));
  const int last = std::min(kRows, static_cast<int>(std::ceil(farZ - heroZ)));
  for (int row = first; row < last; ++row) {
    Cell& here = cells_[static_cast<size_t>((lane + 1) * kRows + row)];
    // The later value in the Cell enum wins, so overlapping pieces give the same grid in whatever
    // order they are laid.
    if (static_cast<int>(cell) > static_cast<int>(here)) here = cell;
  }
}

void PerfectPlayer::LayRows(const game::TerrainController& chain, float heroZ) {
  std::fill(cells_.begin(), cells_.end(), Cell::Free);
  for (const auto& segment : chain.listShowTerrain) {
    if (!segment || !segment->Owner().ActiveInHierarchy()) continue;
    const auto design = std::find_if(scene_.designs.begin(), scene_.designs.end(),
                                     [&](const auto& d) { return d.code == segment->codeTerrain; });
    if (design == scene_.designs.end()) continue;
    // A segment's position is its centre, while piece distances count from its near end.
    const float start = segment->Owner().GetTransform().Position().z - design->length * 0.5f;
    for (const Piece& piece : design->pieces) {
      if (piece.substitute) continue;
      const float nearZ = start + piece.distance, farZ = nearZ + piece.size;
      switch (piece.kind) {
        case PieceKind::BarrierLow: Mark(piece.lane, nearZ - kBodyMargin, farZ + kBodyMargin, Cell::Low, heroZ); break;
        case PieceKind::BarrierHigh: Mark(piece.lane, nearZ - kBodyMargin, farZ + kBodyMargin, Cell::High, heroZ); break;
        case PieceKind::TrainParked: Mark(piece.lane, nearZ - kBodyMargin, farZ, Cell::Roof, heroZ); break;
        case PieceKind::TrainRamp:
          // No margin before the ramp, because the hero runs up it; the rows behind it are roof,
          // reached at the upper level.
          Mark(piece.lane, nearZ, nearZ + game::track::kRampLength, Cell::Ramp, heroZ);
          Mark(piece.lane, nearZ + game::track::kRampLength, farZ, Cell::Roof, heroZ);
          break;
        case PieceKind::TrainMoving:
          // Blocked from the nearest point the train may have reached by the meeting: one laid 60
          // ahead with a drift of 26 blocks from row 34.
          Mark(piece.lane, nearZ - timing_.trainDrift, farZ + kBodyMargin, Cell::Blocked, heroZ);
          break;
        default: break;
      }
    }
  }
  // A barrier whose jump or roll would run into something else is as good as a wall.
  for (int lane = -1; lane <= 1; ++lane)
    for (int row = 0; row < kRows; ++row) {
      const Cell cell = At(lane, row);
      // Judges a barrier once, at its first row. Row -1 reads as Blocked, so a barrier already at
      // row 0 is judged too.
      if ((cell != Cell::Low && cell != Cell::High) || At(lane, row - 1) == cell) continue;
      const bool ok = cell == Cell::Low ? Jumpable(lane, row) : Rollable(lane, row);
      if (ok) continue;
      // Written straight into the grid, so a barrier further on whose jump or roll window reaches
      // these rows is then ruled out as well.
      for (int r = row; r < kRows && At(lane, r) == cell; ++r)
        cells_[static_cast<size_t>((lane + 1) * kRows + r)] = Cell::Blocked;
    }
}

// Both ends count. Rows behind the hero or past the grid are skipped, so they pass as clear. The
// default lowTo of -1 admits no low barrier.
bool PerfectPlayer::Clear(int lane, int from, int to, bool roof, int lowFrom, int lowTo) const {
  for (int row = std::max(0, from); row <= to && row < kRows; ++row) {
    const Cell cell = At(lane, row);
    if (cell == (roof ? Cell::Roof : Cell::Free)) continue;
    if (cell == Cell::Low && row >= lowFrom && row <= lowTo) continue;  // crossed in the air
    return false;
  }
  return true;
}

int PerfectPlayer::JumpAcrossCost(int row, int lane, int target) const {
  // Take off and change lanes at once: both lanes may hold low barriers while the hero is high
  // enough, and the target lane must stay clear of walls until it lands.
  if (target < -1 || target > 1) return kUnreachable;
  const int change = timing_.laneChangeRows, air = timing_.airRows;
  // With the header's defaults a take-off at row 10 may cross low barriers in rows 14 to 36, clear
  // of the rise and the landing.
  const int highFrom = row + timing_.dropRows, highTo = row + air - timing_.dropRows;
  if (!Clear(lane, row, row + change, false, highFrom, highTo) ||
      !Clear(target, row, row + air, false, highFrom, highTo))
    return kUnreachable;
  return 1 + Cost(row + air, target, 0);
}

// Follows the whole flight. With the defaults, a barrier at row 20 means a take-off at 15 and a
// check of rows 15 to 44, where a high barrier is accepted from row 27 on.
bool PerfectPlayer::Jumpable(int lane, int row) const {
  const int takeOff = row - timing_.jumpLeadRows;
  for (int r = std::max(0, takeOff); r < takeOff + timing_.airRows && r < kRows; ++r) {
    const Cell cell = At(lane, r);
    if (cell == Cell::Free || cell == Cell::Low) continue;
    if (cell == Cell::High && r >= takeOff + timing_.dropRows + timing_.rollLeadRows) continue;  // dropped into a roll
    return false;
  }
  return true;
}

bool PerfectPlayer::Rollable(int lane, int row) const {
  const int start = row - timing_.rollLeadRows;
  // Ends up as the first row past the board. For a board on rows 20 to 22 it is 23, and with a
  // jump lead of 5 a low barrier is accepted from row 29.
  int boardEnd = row;
  while (At(lane, boardEnd) == Cell::High) ++boardEnd;
  for (int r = std::max(0, start); r < start + timing_.rollRows && r < kRows; ++r) {
    const Cell cell = At(lane, r);
    if (cell == Cell::Free || cell == Cell::High) continue;
    // Jumped before the roll began, or jumped out of it once the board is behind.
    if (cell == Cell::Low && (r < row || r - timing_.jumpLeadRows > boardEnd)) continue;
    return false;
  }
  return true;
}

int PerfectPlayer::Cost(int row, int lane, int level) const {
  // Moves may land past the last row; what lies there is unknown and costs nothing.
  if (row >= kRows) return 0;
  if (lane < -1 || lane > 1) return kUnreachable;
  return cost_[static_cast<size_t>(((lane + 1) * kRows + row) * kLevels + level)];
}

void PerfectPlayer::Plan() {
  auto set = [&](int row, int lane, int level, int value) {
    cost_[static_cast<size_t>(((lane + 1) * kRows + row) * kLevels + level)] = value;
  };
  const int change = timing_.laneChangeRows;
  // Each move leads to a higher row, so working from far to near finds the costs it needs already
  // set.
  for (int row = kRows - 1; row >= 0; --row)
    for (int lane = -1; lane <= 1; ++lane)
      for (int level = 0; level < kLevels; ++level) {
        if (row == kRows - 1) {
          set(row, lane, level, 0);
          continue;
        }
        const Cell here = At(lane, row), next = At(lane, row + 1);
        int best = kUnreachable;
        auto consider = [&](int value) { best = std::min(best, value); };
        // Straight on.
        if (level == 0) {
          // From the ground a roof can be entered only off a ramp; meeting one from any other cell
          // is running into the train, so no cost is offered.
          if (next == Cell::Free || next == Cell::Low || next == Cell::High || next == Cell::Ramp)
            consider(Cost(row + 1, lane, 0));
          else if (next == Cell::Roof && here == Cell::Ramp)
            consider(Cost(row + 1, lane, 1));
        } else {
          if (next == Cell::Roof) consider(Cost(row + 1, lane, 1));
          else if (next == Cell::Free) consider(Cost(row + 1, lane, 0));
        }
        // A lane change, both lanes clear for the whole crossing.
        for (int side : {-1, 1}) {
          const int target = lane + side;
          if (target < -1 || target > 1) continue;
          const int arrive = row + change;
          // Running straight on adds nothing, so a cost is the number of lane changes still
          // needed.
          const int extra = 1;
          if (level == 0 && Clear(lane, row, arrive, false) && Clear(target, row, arrive, false))
            consider(Cost(arrive, target, 0) + extra);
          if (level == 0 && here != Cell::Low) consider(JumpAcrossCost(row, lane, target));
          if (level == 1 && Clear(lane, row, arrive, true) && Clear(target, row, arrive, true))
            consider(Cost(arrive, target, 1) + extra);
          // Stepping down from a roof needs that roof for half the crossing only, while the ground
          // lane must be open throughout.
          if (level == 1 && Clear(lane, row, row + change / 2, true) && Clear(target, row, arrive, false))
            consider(Cost(arrive, target, 0) + extra);
        }
        set(row, lane, level, best);
      }
}

void PerfectPlayer::Frame(game::HeroController& hero, const game::TerrainController& chain) {
  const engine::Vector3 at = hero.GetTransform().Position();
  LayRows(chain, at.z);
  Plan();
  const int lane = hero.numberLaneNew;
  const int level = at.y > kRoofLevelY ? 1 : 0;

  // Lanes first: the cheapest way on decides, and a change that costs no more than staying is made now.
  if (hero.doneMoveLeftRight && hero.doneBackHero) {
    const int change = timing_.laneChangeRows;
    // Already high in a jump, the hero crosses low barriers on its way across.
    const bool airborne = level == 0 && !hero.doneJumpHero && at.y > 2;
    // Opens rows 0 to `change` to low barriers in both lanes while airborne; -1 keeps them closed.
    const int lowTo = airborne ? change : -1;
    auto changeCost = [&](int target) {
      if (target < -1 || target > 1) return kUnreachable;
      const bool roof = level == 1;
      const bool fromClear = Clear(lane, 0, change, roof, 0, lowTo) || (roof && Clear(lane, 0, change / 2, true));
      const bool toGround = Clear(target, 0, change, false, 0, lowTo);
      const bool toRoof = roof && Clear(target, 0, change, true);
      if (!fromClear || (!toGround && !toRoof)) return kUnreachable;
      // From a roof the target may be ground and roof by turns, so the cheaper landing that is
      // possible counts.
      return 1 + std::min(toGround ? Cost(change, target, 0) : kUnreachable, toRoof ? Cost(change, target, 1) : kUnreachable);
    };
    const bool canJump = level == 0 && hero.doneJumpHero && at.y < 1;
    const int stay = Cost(0, lane, level);
    const int left = changeCost(lane - 1), right = changeCost(lane + 1);
    const int jumpLeft = canJump ? JumpAcrossCost(0, lane, lane - 1) : kUnreachable;
    const int jumpRight = canJump ? JumpAcrossCost(0, lane, lane + 1) : kUnreachable;
    const int best = std::min(left, right), bestJump = std::min(jumpLeft, jumpRight);
    lastTrouble = std::min({stay, best, bestJump}) >= kUnreachable ? "no way on from here" : "";
    // A tie favours acting early: if staying costs 1 because a change comes later, a change
    // costing 1 is made now. If staying costs 0 the hero keeps its lane, as any change costs at
    // least 1. A plain change also wins a tie with a jump.
    if (best < kUnreachable && best <= stay && best <= bestJump) {
      if (left <= right) hero.MoveLeft(false);
      else hero.MoveRight(false);
      return;
    }
    if (bestJump < kUnreachable && bestJump <= stay) {
      hero.MoveUp(false);
      if (jumpLeft <= jumpRight) hero.MoveLeft(false);
      else hero.MoveRight(false);
      return;
    }
  }

  // Then the barriers of the lane the hero is in or heading to.
  for (int row = 0; row <= std::max(timing_.jumpLeadRows, timing_.rollLeadRows); ++row) {
    const Cell cell = At(lane, row);
    // A swipe up also ends a roll.
    if (cell == Cell::Low && row <= timing_.jumpLeadRows && level == 0 && hero.doneJumpHero && at.y < 1) {
      hero.MoveUp(false);
      return;
    }
    // Height is not tested here, so a hero still in the air gets the swipe down too, which the
    // plan counts on when a high barrier follows a jump.
    if (cell == Cell::High && row <= timing_.rollLeadRows && !hero.isDown) {
      hero.MoveDown(false);
      return;
    }
  }
}

}  // namespace plimbury_test
