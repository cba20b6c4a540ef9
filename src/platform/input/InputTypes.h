#pragma once
// The few kinds of input the game reads: touches (or the mouse acting as one) and a handful of keys.
#include <cstdint>

#include "platform/core/Math.h"

namespace engine::input {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

// One finger (or the left mouse button) during one frame. Positions are window pixels with the
// origin at the bottom left, y up.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  engine::Vector2 position{0, 0};
  engine::Vector2 deltaPosition{0, 0};  // movement since the previous frame
  engine::Vector2 startPosition{0, 0};  // where the touch began
};

enum class Key : uint8_t {
  Escape,  // the back key
  Backspace,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
  W,
  A,
  S,
  D,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  F1,
  Count
};

const char* KeyName(Key key);

// A key going down or up.
struct KeyEvent {
  Key key = Key::Count;
  bool down = false;
};

// The buttons of a game controller the game reads, by their place on the pad (SDL's game controller
// layout: A is the bottom face button). The left stick acts as the D-pad.
enum class PadButton : uint8_t { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

const char* PadButtonName(PadButton button);

// Which kind of device the player touched last (the hints and the focus ring follow it).
enum class InputDevice : uint8_t { Touch, Keyboard, Pad };

// A step of walking the interface with the pad: move the focus, or press the focused button.
enum class NavMove : uint8_t { Up, Down, Left, Right, Press };

// Touch ids: the mouse is 0, screen fingers count from 1, synthetic gestures of the keys use their own.
inline constexpr int kMouseTouchId = 0;
inline constexpr int kFirstFingerTouchId = 1;
inline constexpr int kKeyGestureTouchId = 90;
inline constexpr int kPadPressTouchId = 91;  // the pad pressing the focused widget

}  // namespace engine::input
