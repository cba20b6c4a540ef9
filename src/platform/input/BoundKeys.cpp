// Physical keys through the player's bindings, and the capture of press-to-assign.
#include "platform/input/InputSystem.h"

namespace engine::input {
// Consulted only after the bindings, so a player's binding of 3 or 4 takes precedence over the
// meaning given here.
Key InputSystem::FixedKeyOf(int scancode) {
  switch (scancode) {
    case hid::kBackspace: return Key::Backspace;
    case hid::kF1: return Key::F1;
    case hid::k1: return Key::Alpha1;
    case hid::k2: return Key::Alpha2;
    case hid::k3: return Key::Alpha3;  // the replay's speeds, unless the player bound them
    case hid::k4: return Key::Alpha4;
    default: return Key::Count;
  }
}

// The range check matters because ApplyScancode indexes scanKeys_ unchecked, and because scancode
// 0 marks an event that carries a Key instead.
void InputSystem::InjectScancode(int scancode, bool down) {
  if (scancode <= kNoScancode || scancode >= kScancodeCount) return;
  RawEvent event{};
  event.kind = down ? EventKind::KeyDown : EventKind::KeyUp;
  event.scancode = scancode;
  event.frame = pollIndex_;
  Queue(event);
}

// Remembers which Key each scancode pressed, so the release lets go of that same Key even if the
// bindings changed in between.
void InputSystem::ApplyScancode(int scancode, bool down) {
  Key& held = scanKeys_[static_cast<size_t>(scancode)];
  if (!down) {
    if (held != Key::Count) ReleaseKeyState(held);
    held = Key::Count;
    return;
  }
  if (held != Key::Count) return;  // auto-repeat
  lastDevice_ = InputDevice::Keyboard;
  if (capturing_) {
    capturing_ = false;
    captured_ = {false, scancode, PadButton::Count};
    return;  // its release finds no key held and does nothing
  }
  const Action action = bindings_.ActionOfKey(scancode);
  const Key key = action != Action::Count ? ActionKey(action) : FixedKeyOf(scancode);
  if (key == Key::Count) return;
  held = key;
  PressKeyState(key);
}

// Clearing the last result keeps TakeCapture from handing out an older press.
void InputSystem::BeginCapture() {
  capturing_ = true;
  captured_ = {};
}

// Hands a result out once; false while still waiting or when nothing was captured.
bool InputSystem::TakeCapture(Capture& out) {
  if (capturing_ || (captured_.scancode == kNoScancode && captured_.button == PadButton::Count)) return false;
  out = captured_;
  captured_ = {};
  return true;
}

}  // namespace engine::input
