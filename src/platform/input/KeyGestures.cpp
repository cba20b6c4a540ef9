// The desktop keys acting as touch gestures, so the game's one gesture recogniser serves both.
#include "platform/input/InputSystem.h"

namespace input {

void InputSystem::StartKeyGesture(Key key) {
  const engine::Vector2 centre(screenWidth_ * 0.5f, screenHeight_ * 0.5f);
  // A quarter of the screen is well past any swipe threshold the game sets, yet stays on screen.
  const float dx = screenWidth_ * 0.25f;
  const float dy = screenHeight_ * 0.25f;
  // Gestures start now, on their own touch id: they queue only behind earlier key gestures, not
  // behind the scripted presses of other touches (the key press itself is one of those).
  const int64_t otherScripts = scriptEnd_;
  scriptEnd_ = gestureEnd_;
  switch (key) {
    case Key::Left:
    case Key::A: Swipe(centre, centre + engine::Vector2(-dx, 0), 1, kKeyGestureTouchId); break;
    case Key::Right:
    case Key::D: Swipe(centre, centre + engine::Vector2(dx, 0), 1, kKeyGestureTouchId); break;
    case Key::Up:
    case Key::W: Swipe(centre, centre + engine::Vector2(0, dy), 1, kKeyGestureTouchId); break;
    case Key::Down:
    case Key::S: Swipe(centre, centre + engine::Vector2(0, -dy), 1, kKeyGestureTouchId); break;
    case Key::Space:
      // Two taps on consecutive frames: well inside any double-tap window.
      Tap(centre.x, centre.y, kKeyGestureTouchId);
      Tap(centre.x, centre.y, kKeyGestureTouchId);
      break;
    case Key::Enter: Tap(centre.x, centre.y, kKeyGestureTouchId); break;
    default: break;
  }
  gestureEnd_ = scriptEnd_;
  scriptEnd_ = otherScripts;
}

}  // namespace input
