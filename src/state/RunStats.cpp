#include "state/RunStats.h"

#include <cmath>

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
}

void RunStats::SampleSegments(double seconds) {
  const int now = static_cast<int>(std::floor(seconds));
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
  const int then = lastSampledSecond - kSegmentWindow;
  return segmentsLaid - segmentsBySecond[static_cast<size_t>(then % (kSegmentWindow + 1))];
}

RunStats& Stats() { return gStats; }
void ResetStats() { gStats = RunStats{}; }

}  // namespace game
