#include "state/RunStats.h"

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
}

RunStats& Stats() { return gStats; }
void ResetStats() { gStats = RunStats{}; }

}  // namespace game
