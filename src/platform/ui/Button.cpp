/*
 * Click checks usability, then asks the one observer shared by all buttons, and only then invokes
 * onClick.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

namespace {
Button::ClickObserver& Observer() {
  static Button::ClickObserver observer;
  return observer;
}
}  // namespace

void Button::SetClickObserver(ClickObserver observer) { Observer() = std::move(observer); }

bool Button::Click() {
  if (!Usable()) return false;
  // With no observer set, clicks go straight through.
  if (const ClickObserver& observer = Observer(); observer && !observer(*this)) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine::ui
