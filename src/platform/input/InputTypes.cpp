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
    case Key::F1: return "F1";
    case Key::Count: break;
  }
  return "?";
}

}  // namespace engine::input
