/*
 * Keeps the session's counters in one process-wide record reached through Stats(). The sampling
 * methods turn running totals into a history by second and by minute, while the segment notes use
 * fixed storage to find repeats and keep race order. ResetStats() assigns over the same object, so
 * references to it stay valid and read the starting values.
 */
#include "state/RunStats.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "state/EnumNames.h"
#include "state/Enums.h"

namespace game {

namespace {
RunStats gStats;
}

RunStats::RunStats() {
  for (int kind = static_cast<int>(TypeItems::coin); kind <= static_cast<int>(TypeItems::endTunner); ++kind)
    pickups[TypeItemsName(static_cast<TypeItems>(kind))] = 0;
  for (TypeItems timed : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack,
                          TypeItems::xpoint, TypeItems::hoverbike})
    powerUpSeconds[TypeItemsName(timed)] = 0;
  for (int kind = static_cast<int>(TypeFalling::front); kind <= static_cast<int>(TypeFalling::policeCatch); ++kind)
    crashesByKind[TypeFallingName(static_cast<TypeFalling>(kind))] = 0;
  crashesByKind[kStuckCrashKind] = 0;
  for (const char* kind : kUpgradePurchaseKinds) purchases[kind] = 0;
  for (const char* kind : kItemPurchaseKinds) purchases[kind] = 0;
  for (const char* kind : kHeroPurchaseKinds) purchases[kind] = 0;
}

void RunStats::SampleSegments(double seconds) {
  const int now = static_cast<int>(std::floor(seconds));
  // Seconds skipped between calls are filled with the current total, so no ring slot keeps a stale
  // count: a first call at 2.5 fills seconds 0, 1 and 2.
  while (lastSampledSecond < now) {
    ++lastSampledSecond;
    segmentsBySecond[static_cast<size_t>(lastSampledSecond % (kSegmentWindow + 1))] = segmentsLaid;
  }
}

void RunStats::SampleSpeed(double seconds, float trackSpeed) {
  const auto minutes = static_cast<size_t>(std::floor(seconds / 60));
  while (speedByMinute.size() <= minutes) speedByMinute.push_back(trackSpeed);
}

int RunStats::SegmentsLaidInWindow() const {
  if (lastSampledSecond < kSegmentWindow) return segmentsLaid;
  // The ring has 61 slots, so the count from 60 seconds ago is still there: at second 75, slot 15
  // is read while slot 14 was written last.
  const int then = lastSampledSecond - kSegmentWindow;
  return segmentsLaid - segmentsBySecond[static_cast<size_t>(then % (kSegmentWindow + 1))];
}

void RunStats::NoteRaceSegment(std::string_view code) {
  if (raceSegmentCount >= kRaceSegmentMemory) return;
  std::array<char, kRaceSegmentCodeSize>& slot = raceSegments[static_cast<size_t>(raceSegmentCount++)];
  // A code is cut to 15 characters to leave room for the terminator, which RaceSegments() needs to
  // find its end.
  const size_t length = std::min(code.size(), kRaceSegmentCodeSize - 1);
  std::copy_n(code.data(), length, slot.data());
  slot[length] = '\0';
}

std::vector<std::string> RunStats::RaceSegments() const {
  std::vector<std::string> codes;
  for (int i = 0; i < raceSegmentCount; ++i) codes.emplace_back(raceSegments[static_cast<size_t>(i)].data());
  return codes;
}

void RunStats::NoteSegment(std::string_view code) {
  // Codes are hashed so that noting one never allocates; 0 stands for "none".
  const std::uint64_t id = std::hash<std::string_view>{}(code) | 1;
  const std::uint64_t before = lastSegments[0], last = lastSegments[1];
  // The pair moves on before the early return, so the first two designs after a break are
  // remembered and the third completes a stretch.
  lastSegments = {last, id};
  if (before == 0 || last == 0) return;
  // The different multipliers make order count: A, B, C mixes differently from B, A, C.
  const std::uint64_t stretch = (before * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^ id;
  const int known = std::min(segmentStretches, kStretchMemory);
  for (int i = 0; i < known; ++i)
    if (stretchesSeen[static_cast<size_t>(i)] == stretch) {
      ++segmentRepeats;
      break;
    }
  // A repeat is stored too, and after 4096 stretches the oldest is overwritten.
  stretchesSeen[static_cast<size_t>(segmentStretches % kStretchMemory)] = stretch;
  ++segmentStretches;
}

RunStats& Stats() { return gStats; }
void ResetStats() { gStats = RunStats{}; }

}  // namespace game
