// The one place that knows SDL: window events become the input service's raw events.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/input/InputSystem.h"

namespace engine::input {

std::string ScancodeName(int scancode) {
  if (scancode <= kNoScancode || scancode >= SDL_NUM_SCANCODES) return "";
  const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  return name ? name : "";
}

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
  // Window y runs down; ours runs up from the bottom row.
  // Mouse positions come in window points; the interface is laid out in drawable pixels.
  auto flip = [this](float x, float y) {
    return engine::Vector2(x * pointerScale_.x, static_cast<float>(screenHeight_ - 1) - y * pointerScale_.y);
  };
  RawEvent raw{};
  raw.frame = pollIndex_;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL mirrors screen touches as mouse events; the finger events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      mouseHeld_ = true;
      raw.kind = EventKind::TouchDown;
      raw.id = kMouseTouchId;
      raw.position = flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
      raw.kind = EventKind::TouchMove;
      raw.id = kMouseTouchId;
      raw.position = flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) return;
      mouseHeld_ = false;
      raw.kind = EventKind::TouchUp;
      raw.id = kMouseTouchId;
      raw.position = flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      raw.kind = event.type == SDL_FINGERDOWN ? EventKind::TouchDown
                 : event.type == SDL_FINGERUP ? EventKind::TouchUp
                                              : EventKind::TouchMove;
      // Finger ids are small per-device numbers; fold them into our id range.
      raw.id = kFirstFingerTouchId + static_cast<int>(static_cast<uint64_t>(event.tfinger.fingerId) % 64);
      raw.position = {event.tfinger.x * static_cast<float>(screenWidth_),
                      (1.0f - event.tfinger.y) * static_cast<float>(screenHeight_)};
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Keys go by position (scancode) through the player's bindings, so WASD sits under the same
      // fingers on every layout.
      if (event.key.repeat) return;
      InjectScancode(static_cast<int>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT: {
      raw.kind = EventKind::Text;
      const size_t length = strnlen(event.text.text, sizeof(event.text.text));
      std::memcpy(raw.text, event.text.text, std::min(length, sizeof(raw.text) - 1));
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The event gives points; the canvas is scaled from the drawable size, crisp on a dense screen.
        int width = event.window.data1, height = event.window.data2;
        if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
          SDL_GL_GetDrawableSize(window, &width, &height);
          if (event.window.data1 > 0 && event.window.data2 > 0)
            SetPointerScale(static_cast<float>(width) / static_cast<float>(event.window.data1),
                            static_cast<float>(height) / static_cast<float>(event.window.data2));
        }
        SetScreenSize(width, height);
      }
      return;
    default: return;
  }
  Queue(raw);
}

std::function<void(const SDL_Event&)> InputSystem::SdlSink() {
  return [this](const SDL_Event& event) { HandleSdlEvent(event); };
}

}  // namespace engine::input
