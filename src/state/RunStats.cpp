#include "state/RunStats.h"

namespace game {

namespace {
RunStats gStats;
}

RunStats& Stats() { return gStats; }
void ResetStats() { gStats = RunStats{}; }

}  // namespace game
