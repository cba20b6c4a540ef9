// Pad buttons as the keys the game already reads, or, in menus, as steps of the interface's focus.
#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"
#include "platform/input/InputSystem.h"

namespace engine::input {
namespace {

// The key a pad button stands for in a run: the D-pad always moves; the other buttons do what the
// bindings give them (by default A jumps, B rolls, X double taps and Back is the back key).
Key RunKeyOf(PadButton button, const Bindings& bindings) {
  switch (button) {
    case PadButton::DpadLeft: return Key::Left;
    case PadButton::DpadRight: return Key::Right;
    case PadButton::DpadUp: return Key::Up;
    case PadButton::DpadDown: return Key::Down;
    default: return ActionKey(bindings.ActionOfPad(button));
  }
}

// In menus: the D-pad moves the focus, A presses, B and Back go back.
bool MenuStepOf(PadButton button, NavMove& move, Key& key) {
  key = Key::Count;
  switch (button) {
    case PadButton::DpadUp: move = NavMove::Up; return true;
    case PadButton::DpadDown: move = NavMove::Down; return true;
    case PadButton::DpadLeft: move = NavMove::Left; return true;
    case PadButton::DpadRight: move = NavMove::Right; return true;
    case PadButton::A: move = NavMove::Press; return true;
    case PadButton::B:
    case PadButton::Back: key = Key::Escape; return false;
    default: return false;
  }
}

}  // namespace

bool InputSystem::EnableGamepads(const std::string& mappingsFile) {
  if (!gamepads_) gamepads_ = Gamepads::Open(mappingsFile);
  return gamepads_ != nullptr;
}

int InputSystem::GamepadsConnected() const { return gamepads_ ? gamepads_->Connected() : 0; }

void InputSystem::InjectPadButton(PadButton button, bool down) {
  if (button == PadButton::Count) return;
  RawEvent event{};
  event.kind = down ? EventKind::PadDown : EventKind::PadUp;
  event.pad = button;
  event.frame = pollIndex_;
  Queue(event);
}

void InputSystem::ApplyPad(PadButton button, bool down) {
  const size_t index = PadIndex(button);
  if (!down) {
    if (!padHeld_[index]) return;
    padHeld_[index] = false;
    if (padKeys_[index] != kNoPadKey) ReleaseKeyState(padKeys_[index]);
    padKeys_[index] = kNoPadKey;
    return;
  }
  if (padHeld_[index]) return;
  padHeld_[index] = true;
  lastDevice_ = InputDevice::Pad;
  if (capturing_) {
    capturing_ = false;
    captured_ = {true, kNoScancode, button};
    return;
  }
  Key key = Key::Count;
  NavMove move{};
  if (button == PadButton::Start) {
    key = padStartKey_;
  } else if (!menuNavigation_) {
    key = RunKeyOf(button, bindings_);
  } else if (MenuStepOf(button, move, key)) {
    if (navMoveCount_ < kMaxNavMoves) navMoves_[navMoveCount_++] = move;
    return;
  }
  if (key == Key::Count) return;
  padKeys_[index] = key;
  PressKeyState(key);
}

}  // namespace engine::input
