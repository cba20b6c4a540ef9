#pragma once
// What a component implements to receive presses from the event system. The press goes to the
// nearest object (from the topmost widget under the pointer up to the canvas) whose component
// handles presses; drags go the same way to the nearest drag handler.
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {
class Component;
}

namespace engine::ui {

struct PointerEvent {
  int touchId = 0;
  engine::Vector2 position{0, 0};       // canvas pixels, origin bottom-left
  engine::Vector2 delta{0, 0};          // since the previous frame
  engine::Vector2 pressPosition{0, 0};
  bool dragging = false;
};

enum PointerEventBits : uint32_t {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kPointerHeld = 1u << 3,  // every frame while the press lasts
  kPointerDrag = 1u << 4,  // begin drag, drag, end drag
  kPointerPress = kPointerDown | kPointerUp | kPointerClick | kPointerHeld,
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Which of the events below this handler takes.
  virtual uint32_t PointerEvents() const = 0;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerHeld(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
