/*
 * Stores each event in last_, and the press state in pressed_, before invoking the matching
 * callback, so listeners find both up to date; pressed_ holds from down to up.
 */
#include "platform/ui/PointerListener.h"

namespace engine::ui {

void PointerListener::OnPointerDown(const PointerEvent& event) {
  last_ = event;
  pressed_ = true;
  onDown.Invoke();
}

void PointerListener::OnPointerHeld(const PointerEvent& event) {
  last_ = event;
  onHeld.Invoke();
}

void PointerListener::OnPointerUp(const PointerEvent& event) {
  last_ = event;
  pressed_ = false;
  onUp.Invoke();
}

void PointerListener::OnPointerClick(const PointerEvent& event) {
  last_ = event;
  onClick.Invoke();
}

}  // namespace engine::ui
