/*
 * Maps key and pad button values to fixed display strings through two independent switches that
 * share no state.
 */
#include "platform/input/InputTypes.h"

namespace engine::input {

const char* KeyName(Key key) {
  switch (key) {
    case Key::Escape: return "Escape";
    case Key::Backspace: return "Backspace";
    case Key::Enter: return "Enter";
    case Key::Space: return "Space";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::W: return "W";
    case Key::A: return "A";
    case Key::S: return "S";
    case Key::D: return "D";
    case Key::Alpha1: return "1";
    case Key::Alpha2: return "2";
    case Key::Alpha3: return "3";
    case Key::Alpha4: return "4";
    case Key::F1: return "F1";
    // Count is listed and there is no default, so a compiler that checks enum switches can point
    // out a key added without a name.
    case Key::Count: break;
  }
  // Reached by Count or a value outside the enum. StartKeyGesture prints the result with %s, so it
  // must never be null.
  return "?";
}

const char* PadButtonName(PadButton button) {
  switch (button) {
    case PadButton::A: return "A";
    case PadButton::B: return "B";
    case PadButton::X: return "X";
    case PadButton::Y: return "Y";
    case PadButton::Back: return "Back";
    case PadButton::Start: return "Start";
    case PadButton::DpadUp: return "D-pad up";
    case PadButton::DpadDown: return "D-pad down";
    case PadButton::DpadLeft: return "D-pad left";
    case PadButton::DpadRight: return "D-pad right";
    case PadButton::Count: break;
  }
  return "?";
}

}  // namespace engine::input
