/*
 * Keeps the interactable and pressed flags and shows them as one tint on the target graphic: each
 * method that changes the state ends in ApplyTint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  // A press does not outlive the flag, so turning it on again shows the normal colour.
  if (!value) pressed_ = false;
  ApplyTint();
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = targetGraphic_.Get()) return graphic;
  return Owner().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  graphic->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!Usable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // No Usable check here: a press has to end even if the widget was switched off meanwhile.
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::VisitRefs(engine::RefVisitor& visitor) { visitor(targetGraphic_); }

}  // namespace engine::ui
