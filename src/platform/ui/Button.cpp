#include "platform/ui/Button.h"

namespace engine::ui {

bool Button::Click() {
  if (!Usable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine::ui
