/*
 * Attaches a virtual joystick to SDL, opens it, and feeds button and axis values into it until
 * Detach closes and removes it. When a setup step fails, SDL's error is printed and joystick_
 * stays null, which turns Set, SetAxis and Detach into no-ops.
 */
#include "support/VirtualPad.h"

#include <SDL.h>

#include <cstdio>

namespace plimbury_test {

VirtualPad::VirtualPad() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "VirtualPad: %s\n", SDL_GetError());
    return;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test pad";
  deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (deviceIndex_ < 0) {
    std::fprintf(stderr, "VirtualPad: %s\n", SDL_GetError());
    return;
  }
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  if (!joystick_) std::fprintf(stderr, "VirtualPad: %s\n", SDL_GetError());
}

VirtualPad::~VirtualPad() {
  // The device has to be removed while the subsystem is still running.
  Detach();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::Set(Button button, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::SetAxis(Axis axis, float value) {
  // Scales to SDL's signed 16-bit range: 1 becomes 32767, -1 becomes -32767 and 0.5 becomes 16383.
  if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value * 32767.0f));
}

void VirtualPad::Detach() {
  if (!joystick_) return;
  // Read before the close, while the handle is still valid; the id is what finds the device again
  // below.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // The virtual device is found by its index, which may have moved since it was attached.
  for (int index = 0; index < SDL_NumJoysticks(); ++index)
    if (SDL_JoystickGetDeviceInstanceID(index) == instance && SDL_JoystickIsVirtual(index)) {
      SDL_JoystickDetachVirtual(index);
      break;
    }
}

}  // namespace plimbury_test
