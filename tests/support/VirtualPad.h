#pragma once
// A game controller that exists only in SDL: SDL's virtual joystick, described as a game
// controller, so SDL's controller layer maps it like a real pad. Buttons and axes change at once;
// the game sees them at its next frame. Detach pulls the pad out.
#include <cstdint>

struct _SDL_Joystick;

namespace plimbury_test {

class VirtualPad {
 public:
  // The buttons and axes by SDL's game controller numbering (SDL_CONTROLLER_BUTTON_A is 0 ...).
  enum Button : int { A = 0, B = 1, X = 2, Y = 3, Back = 4, Start = 6, DpadUp = 11, DpadDown = 12, DpadLeft = 13, DpadRight = 14 };
  enum Axis : int { LeftX = 0, LeftY = 1 };

  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Attached() const { return joystick_ != nullptr; }
  void Set(Button button, bool down);
  // -1 .. 1; the stick's y grows downwards, as on the pad.
  void SetAxis(Axis axis, float value);
  void Detach();

 private:
  int deviceIndex_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace plimbury_test
