#pragma once
// Base of widgets the player presses (buttons, sliders, input fields): the interactable flag and
// the look of each state, shown as a tint of the target graphic.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace engine::ui {

class Selectable : public engine::Component, public PointerHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool IsPressed() const { return pressed_; }
  // The graphic tinted by the state; the graphic on the same object when none is set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  // Interactable, enabled and active: presses count.
  bool Usable() const { return interactable_ && IsActiveAndEnabled(); }
  void ApplyTint();

 private:
  engine::Ref<Graphic> targetGraphic_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
