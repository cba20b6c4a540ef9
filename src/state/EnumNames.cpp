/*
 * Turns enumeration values into fixed names by using each value as an index into a table.
 */
#include "state/EnumNames.h"

#include <array>
#include <cstddef>

namespace game {

namespace {
// N comes from the table itself, so the bound follows its size. Negative values are refused before
// the cast, which would turn them into huge indexes.
template <size_t N>
const char* NameAt(const std::array<const char*, N>& names, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "unknown";
}

// Position must equal the enumerator's number: flyScene is 4 and finds the fifth entry. With too
// few strings the array still compiles and ends in null pointers.
constexpr std::array<const char*, 8> kStatusGame = {"menu", "start",       "play", "pause",
                                                    "flyScene", "over", "bonusEffect", "stop"};
constexpr std::array<const char*, 20> kTypeItems = {
    "coin",      "key",        "sneaker",  "magnet",  "jetpack",    "trampoline", "xpoint",
    "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon",  "missions",
    "challenge", "nextGate",   "roadBonus", "boxBonus", "startTunner", "endTunner"};
constexpr std::array<const char*, 4> kTypeFalling = {"front", "back", "backScene", "policeCatch"};
}  // namespace

const char* StatusGameName(StatusGame status) { return NameAt(kStatusGame, static_cast<int>(status)); }
const char* TypeItemsName(TypeItems type) { return NameAt(kTypeItems, static_cast<int>(type)); }
const char* TypeFallingName(TypeFalling type) { return NameAt(kTypeFalling, static_cast<int>(type)); }

}  // namespace game
