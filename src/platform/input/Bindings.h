#pragma once
// Which keyboard keys and pad buttons perform each of the game's actions. Keys are USB HID usage
// ids (SDL's scancodes), so a binding sits under the same finger on every keyboard layout. Each
// action has two key slots and one pad button; no key or button serves two actions. The D-pad and
// the left stick always move, and Start always plays or pauses, so they are not in the table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputTypes.h"

namespace engine::input {

enum class Action : uint8_t { Left, Right, Jump, Roll, Hoverboard, Play, Back, Count };

inline constexpr size_t kActionCount = static_cast<size_t>(Action::Count);
inline constexpr int kKeySlots = 2;
inline constexpr int kNoScancode = 0;
inline constexpr int kScancodeCount = 512;

// USB HID usage ids of the keys the defaults and the reserved list name.
namespace hid {
inline constexpr int kA = 4, kD = 7, kS = 22, kW = 26, k1 = 30, k2 = 31, k3 = 32, k4 = 33, kReturn = 40, kEscape = 41, kBackspace = 42,
                     kTab = 43, kSpace = 44, kF1 = 58, kF11 = 68, kRight = 79, kLeft = 80, kDown = 81, kUp = 82,
                     kKeypadEnter = 88;
}  // namespace hid

// The key the rest of the game reads for the action (the recogniser's swipes, taps and the back key).
Key ActionKey(Action action);
const char* ActionName(Action action);
// The key's name as the keyboard prints it ("Left", "W", "Space"); "" for no key.
std::string ScancodeName(int scancode);

class Bindings {
 public:
  enum class Result : uint8_t { Assigned, Unchanged, Conflict, Reserved };

  static Bindings Defaults();

  int KeyAt(Action action, int slot) const { return keys_[Index(action)][static_cast<size_t>(slot)]; }
  PadButton PadOf(Action action) const { return pads_[Index(action)]; }
  // The action the key or button performs; Action::Count for none.
  Action ActionOfKey(int scancode) const;
  Action ActionOfPad(PadButton button) const;

  // Puts the key in the action's slot. A key of another action is refused (conflictWith names that
  // action); a key the game keeps for itself (full screen, typing) is refused as Reserved.
  Result AssignKey(Action action, int slot, int scancode, Action* conflictWith = nullptr);
  Result AssignPad(Action action, PadButton button, Action* conflictWith = nullptr);
  static bool ReservedKey(int scancode);
  static bool ReservedPad(PadButton button);

  // "Left=80,4,;Right=..." with the pad button's name last; Parse keeps the defaults for whatever
  // is missing or broken and says whether everything read was sound.
  std::string Serialize() const;
  static bool Parse(std::string_view text, Bindings& out);

  friend bool operator==(const Bindings&, const Bindings&) = default;

 private:
  static size_t Index(Action action) { return static_cast<size_t>(action); }
  std::array<std::array<int, kKeySlots>, kActionCount> keys_{};
  std::array<PadButton, kActionCount> pads_{};
};

}  // namespace engine::input
