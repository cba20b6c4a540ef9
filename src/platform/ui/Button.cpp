#include "platform/ui/Button.h"

namespace ui {

bool Button::Click() {
  if (!Usable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace ui
