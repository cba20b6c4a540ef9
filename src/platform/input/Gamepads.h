#pragma once
// Game controllers through SDL's game controller layer and its mapping database. Pads may come and
// go at any time: each poll opens the ones plugged in since and closes the ones pulled out. Their
// buttons (the left stick folded into the D-pad) reach the input service as pad button changes;
// with several pads, a button counts as held while any pad holds it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/input/InputTypes.h"

struct _SDL_GameController;

namespace engine::input {

class InputSystem;

class Gamepads {
 public:
  static constexpr int kMaxPads = 4;

  // Null, with a warning, when SDL's controller layer cannot start. mappingsFile (may be empty)
  // adds mappings in SDL's text format to the database SDL ships.
  static std::unique_ptr<Gamepads> Open(const std::string& mappingsFile);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Reads every pad and hands each button that changed since the last poll to the input service.
  void Poll(InputSystem& input);
  int Connected() const;

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int32_t instance = -1;
    int stickX = 0, stickY = 0;  // the stick's direction held as a D-pad press: -1, 0 or 1
  };
  Gamepads() = default;
  void Rescan();
  void ReadPad(Pad& pad, std::array<bool, static_cast<size_t>(PadButton::Count)>& held);

  std::array<Pad, kMaxPads> pads_{};
  std::array<bool, static_cast<size_t>(PadButton::Count)> held_{};
  int joysticksSeen_ = -1;
};

}  // namespace engine::input
