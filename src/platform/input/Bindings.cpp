/*
 * Keeps the table that ties keyboard scancodes and pad buttons to the game's actions, and turns it
 * into text and back. Lookups scan the table in action order and return the first match, so the
 * rest of the code relies on a key or button appearing under one action. The assigning methods
 * keep that rule by asking the lookup for an owner before they write. Parsing starts from the
 * defaults, lays the entries that read well over them, and then runs the same lookups across the
 * merged table to find keys or buttons claimed twice.
 */
#include "platform/input/Bindings.h"

#include <charconv>

namespace engine::input {
namespace {

using namespace hid;

// Indexed by Action, so the order must follow the enum; the assert checks only the count. The
// names are also the keys of the saved text, so after a rename Parse no longer recognises older
// entries.
constexpr const char* kActionNames[] = {"Left", "Right", "Jump", "Roll", "Hoverboard", "Play", "Back"};
static_assert(std::size(kActionNames) == kActionCount);

PadButton PadByName(std::string_view name) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
    if (name == PadButtonName(static_cast<PadButton>(b))) return static_cast<PadButton>(b);
  return PadButton::Count;
}

}  // namespace

// The result does not depend on the player's bindings: whichever scancode is bound to Roll, the
// game still reads Key::Down.
Key ActionKey(Action action) {
  switch (action) {
    case Action::Left: return Key::Left;
    case Action::Right: return Key::Right;
    case Action::Jump: return Key::Up;
    case Action::Roll: return Key::Down;
    case Action::Hoverboard: return Key::Space;
    case Action::Play: return Key::Enter;
    case Action::Back: return Key::Escape;
    case Action::Count: break;
  }
  return Key::Count;
}

const char* ActionName(Action action) {
  return action == Action::Count ? "?" : kActionNames[static_cast<size_t>(action)];
}

Bindings Bindings::Defaults() {
  Bindings b;
  b.keys_ = {{{kLeft, kA}, {kRight, kD}, {kUp, kW}, {kDown, kS}, {kSpace, kNoScancode}, {kReturn, kKeypadEnter},
              {kEscape, kNoScancode}}};
  // PadButton::Count stands for no button, here for Left, Right and Play.
  b.pads_ = {PadButton::Count, PadButton::Count, PadButton::A, PadButton::B, PadButton::X, PadButton::Count,
             PadButton::Back};
  return b;
}

Action Bindings::ActionOfKey(int scancode) const {
  // Empty slots hold kNoScancode, so without this check a search for it would return the first
  // action with a free slot.
  if (scancode == kNoScancode) return Action::Count;
  for (size_t a = 0; a < kActionCount; ++a)
    for (int key : keys_[a])
      if (key == scancode) return static_cast<Action>(a);
  return Action::Count;
}

Action Bindings::ActionOfPad(PadButton button) const {
  // Unbound actions store Count, which would otherwise match Left in the default table.
  if (button == PadButton::Count) return Action::Count;
  for (size_t a = 0; a < kActionCount; ++a)
    if (pads_[a] == button) return static_cast<Action>(a);
  return Action::Count;
}

bool Bindings::ReservedKey(int scancode) {
  // Full screen, the debug keys and the keys of typing into a field stay what they are.
  return scancode <= kNoScancode || scancode >= kScancodeCount || scancode == kF11 || scancode == kF1 ||
         scancode == kBackspace || scancode == kTab || scancode == k1 || scancode == k2;
}

bool Bindings::ReservedPad(PadButton button) {
  return button == PadButton::Count || button == PadButton::Start || button == PadButton::DpadUp ||
         button == PadButton::DpadDown || button == PadButton::DpadLeft || button == PadButton::DpadRight;
}

// Checks run before any write, so a Reserved or Conflict result leaves the table as it was.
// conflictWith is written only on Conflict.
Bindings::Result Bindings::AssignKey(Action action, int slot, int scancode, Action* conflictWith) {
  if (action == Action::Count || slot < 0 || slot >= kKeySlots) return Result::Reserved;
  if (ReservedKey(scancode)) return Result::Reserved;
  const Action owner = ActionOfKey(scancode);
  auto& slots = keys_[Index(action)];
  // With Left at {80, 4}, assigning 4 to slot 0 gives {4, 80}, while assigning 80 to slot 0 is
  // Unchanged. The swap relies on there being exactly two slots.
  if (owner == action) {
    if (slots[static_cast<size_t>(slot)] == scancode) return Result::Unchanged;
    // The action's other slot had it: the two slots trade places.
    std::swap(slots[0], slots[1]);
    return Result::Assigned;
  }
  if (owner != Action::Count) {
    if (conflictWith) *conflictWith = owner;
    return Result::Conflict;
  }
  slots[static_cast<size_t>(slot)] = scancode;
  return Result::Assigned;
}

// The action's former button is overwritten and becomes free. Count is reserved, so this call
// cannot clear a button.
Bindings::Result Bindings::AssignPad(Action action, PadButton button, Action* conflictWith) {
  if (action == Action::Count || ReservedPad(button)) return Result::Reserved;
  const Action owner = ActionOfPad(button);
  if (owner == action) return Result::Unchanged;
  if (owner != Action::Count) {
    if (conflictWith) *conflictWith = owner;
    return Result::Conflict;
  }
  pads_[Index(action)] = button;
  return Result::Assigned;
}

// Both slots are written even when empty, each with its comma, because Parse expects exactly that.
// The default Left gives "Left=80,4," with nothing after the last comma, since it has no button.
std::string Bindings::Serialize() const {
  std::string text;
  for (size_t a = 0; a < kActionCount; ++a) {
    if (a) text += ';';
    text += kActionNames[a];
    text += '=';
    for (int key : keys_[a]) text += std::to_string(key) + ',';
    if (pads_[a] != PadButton::Count) text += PadButtonName(pads_[a]);
  }
  return text;
}

bool Bindings::Parse(std::string_view text, Bindings& out) {
  out = Defaults();
  Bindings read;  // empty: an action missing from the text keeps its defaults
  read.pads_.fill(PadButton::Count);
  std::array<bool, kActionCount> seen{};
  bool sound = true;
  while (!text.empty()) {
    const size_t end = std::min(text.find(';'), text.size());
    std::string_view entry = text.substr(0, end);
    // The last entry has no semicolon, so the step past it is clamped to what is left.
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t equals = entry.find('=');
    size_t action = kActionCount;
    for (size_t a = 0; a < kActionCount && equals != std::string_view::npos; ++a)
      if (entry.substr(0, equals) == kActionNames[a]) action = a;
    // Unknown names, entries without '=' and repeats of an action already read are skipped; the
    // first good entry wins.
    if (action == kActionCount || seen[action]) {
      sound = false;
      continue;
    }
    std::string_view rest = entry.substr(equals + 1);
    bool entrySound = true;
    for (int slot = 0; slot < kKeySlots; ++slot) {
      const size_t comma = rest.find(',');
      if (comma == std::string_view::npos) {
        entrySound = false;
        break;
      }
      int key = 0;
      const std::string_view number = rest.substr(0, comma);
      const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), key);
      // The number must fill the whole field, so "80x" and an empty field both fail. Zero is let
      // through before the reserved check because it marks an empty slot.
      if (error != std::errc() || ptr != number.data() + number.size() || (key != kNoScancode && ReservedKey(key)))
        entrySound = false;
      else
        read.keys_[action][static_cast<size_t>(slot)] = key;
      rest.remove_prefix(comma + 1);
    }
    const PadButton pad = rest.empty() ? PadButton::Count : PadByName(rest);
    if (!rest.empty() && (pad == PadButton::Count || ReservedPad(pad))) entrySound = false;
    if (!entrySound) {
      sound = false;
      continue;
    }
    read.pads_[action] = pad;
    // Set only once the whole entry has passed, so slots written by a broken entry are never
    // copied out.
    seen[action] = true;
  }
  // Take what was read only if no key or button ends up serving two actions.
  for (size_t a = 0; a < kActionCount; ++a) {
    if (!seen[a]) continue;
    out.keys_[a] = read.keys_[a];
    out.pads_[a] = read.pads_[a];
  }
  // The merged table needs checking even if each entry was fine. "Left=7,4," alone parses well,
  // but Right keeps its default 7; ActionOfKey(7) then answers Left, which exposes the clash at
  // Right.
  for (size_t a = 0; a < kActionCount; ++a) {
    for (int key : out.keys_[a])
      if (key != kNoScancode && out.ActionOfKey(key) != static_cast<Action>(a)) sound = false;
    // The owner lookup cannot notice a key repeated within one action, so the two slots are
    // compared directly.
    if (out.keys_[a][0] != kNoScancode && out.keys_[a][0] == out.keys_[a][1]) sound = false;
    if (out.pads_[a] != PadButton::Count && out.ActionOfPad(out.pads_[a]) != static_cast<Action>(a)) sound = false;
  }
  if (!sound && !(out == Defaults())) {
    // A doubled key would make one action unreachable: fall back to the defaults whole.
    bool doubled = false;
    for (size_t a = 0; a < kActionCount; ++a)
      for (int key : out.keys_[a])
        doubled = doubled || (key != kNoScancode && out.ActionOfKey(key) != static_cast<Action>(a));
    // Without a key shared between actions, the good entries stay in out even though the result is
    // false.
    if (doubled) out = Defaults();
  }
  return sound;
}

}  // namespace engine::input
