/*
 * Opens game controllers through SDL, reads their state once per poll and reports the differences
 * to the input service. Each poll first drops detached pads, then looks for new ones, and only
 * then merges the buttons of the open pads into one array. That array is compared with the one
 * kept from the previous poll, so a button held on two pads gives one press and one release. A pad
 * pulled out with a button down simply stops contributing, which produces the release.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace engine::input {
namespace {

// The stick counts as pressed past 60 % of its travel and as let go under 35 %, so a thumb resting
// near the threshold does not chatter.
constexpr float kStickPress = 0.6f;
constexpr float kStickRelease = 0.35f;

// ReadPad uses the position here as the PadButton value, so the order must match that enum; the
// assert checks only the length.
constexpr SDL_GameControllerButton kSdlButtons[] = {
    SDL_CONTROLLER_BUTTON_A,       SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,       SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
static_assert(std::size(kSdlButtons) == static_cast<size_t>(PadButton::Count));

float AxisValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / 32767.0f;
}

// The stick's state along one axis after this frame's reading.
int StickDirection(int held, float value) {
  // Held at 1, a reading of 0.5 stays 1, though from rest it would give 0. At 0.3 it is let go. A
  // jump to -0.7 fails this test and turns straight to -1 in the same reading.
  if (held != 0 && value * static_cast<float>(held) > kStickRelease) return held;
  if (value > kStickPress) return 1;
  if (value < -kStickPress) return -1;
  return 0;
}

}  // namespace

// A failed start returns before an object exists, so the destructor's SDL_QuitSubSystem pairs with
// a successful init. Trouble with the mappings file only warns.
std::unique_ptr<Gamepads> Gamepads::Open(const std::string& mappingsFile) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    engine::Log::Warningf("Input: game controllers unavailable: %s", SDL_GetError());
    return nullptr;
  }
  // The pads are read as a state once a frame, so SDL's queue need not carry their events (a
  // session without a window never drains it).
  SDL_GameControllerEventState(SDL_IGNORE);
  SDL_JoystickEventState(SDL_IGNORE);
  if (!mappingsFile.empty()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(mappingsFile, error))
      engine::Log::Warningf("Input: no controller mappings file %s", mappingsFile.c_str());
    else if (SDL_GameControllerAddMappingsFromFile(mappingsFile.c_str()) < 0)
      engine::Log::Warningf("Input: controller mappings in %s not read: %s", mappingsFile.c_str(), SDL_GetError());
  }
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<Gamepads>(new Gamepads());
}

Gamepads::~Gamepads() {
  for (Pad& pad : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::Connected() const {
  int count = 0;
  for (const Pad& pad : pads_) count += pad.controller != nullptr;
  return count;
}

// SDL's device index shifts as pads come and go, so open pads are recognised by instance id. With
// all slots taken, further pads are passed over until one is freed.
void Gamepads::Rescan() {
  const int count = SDL_NumJoysticks();
  for (int index = 0; index < count; ++index) {
    if (!SDL_IsGameController(index)) continue;
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    bool known = false;
    Pad* free = nullptr;
    for (Pad& pad : pads_) {
      known = known || (pad.controller && pad.instance == instance);
      if (!pad.controller && !free) free = &pad;
    }
    if (known || !free) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) {
      engine::Log::Warningf("Input: game controller %d not opened: %s", index, SDL_GetError());
      continue;
    }
    *free = Pad{controller, instance};
    const char* name = SDL_GameControllerName(controller);
    engine::Log::Infof("Input: game controller connected: %s", name ? name : "(no name)");
  }
  // Counts all joysticks, including those that are not controllers or failed to open, so these do
  // not cause a new scan on every poll.
  joysticksSeen_ = count;
}

void Gamepads::ReadPad(Pad& pad, std::array<bool, static_cast<size_t>(PadButton::Count)>& held) {
  for (size_t b = 0; b < std::size(kSdlButtons); ++b)
    held[b] = held[b] || SDL_GameControllerGetButton(pad.controller, kSdlButtons[b]) != 0;
  const float x = AxisValue(pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
  const float y = AxisValue(pad.controller, SDL_CONTROLLER_AXIS_LEFTY);  // SDL's y grows downwards
  // One direction at a time: the axis further from centre wins.
  const bool horizontal = std::fabs(x) >= std::fabs(y);
  // The losing axis is reset to 0, so it must pass the press threshold again when it next wins. A
  // tie goes to horizontal.
  pad.stickX = horizontal ? StickDirection(pad.stickX, x) : 0;
  pad.stickY = horizontal ? 0 : StickDirection(pad.stickY, y);
  auto press = [&held](PadButton button) { held[static_cast<size_t>(button)] = true; };
  if (pad.stickX < 0) press(PadButton::DpadLeft);
  if (pad.stickX > 0) press(PadButton::DpadRight);
  if (pad.stickY < 0) press(PadButton::DpadUp);
  if (pad.stickY > 0) press(PadButton::DpadDown);
}

// Must be called regularly: SDL's own events are switched off, so the update here is what
// refreshes the pad state.
void Gamepads::Poll(InputSystem& input) {
  SDL_GameControllerUpdate();  // also looks for pads plugged in since the last call
  bool lost = false;
  for (Pad& pad : pads_) {
    if (!pad.controller || SDL_GameControllerGetAttached(pad.controller)) continue;
    const char* name = SDL_GameControllerName(pad.controller);
    engine::Log::Infof("Input: game controller disconnected: %s", name ? name : "(no name)");
    SDL_GameControllerClose(pad.controller);
    pad = Pad{};
    lost = true;
  }
  // The count alone would miss one pad being swapped for another between two polls; the lost flag
  // covers that.
  if (lost || SDL_NumJoysticks() != joysticksSeen_) Rescan();

  std::array<bool, static_cast<size_t>(PadButton::Count)> held{};
  for (Pad& pad : pads_)
    if (pad.controller) ReadPad(pad, held);
  for (size_t b = 0; b < held.size(); ++b) {
    if (held[b] == held_[b]) continue;
    held_[b] = held[b];
    input.InjectPadButton(static_cast<PadButton>(b), held[b]);
  }
}

}  // namespace engine::input
