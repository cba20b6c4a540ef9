#pragma once
// Raw press events of a widget for behaviours that read the pointer themselves (the play surface
// that recognises swipes): down, held (every frame while pressed), up and click, each a UiEvent.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class PointerListener : public engine::Component, public PointerHandler {
  ENGINE_COMPONENT(PointerListener)
 public:
  UiEvent onDown, onHeld, onUp, onClick;
  // The event being delivered, or the last one: where the pointer is.
  const PointerEvent& LastEvent() const { return last_; }
  bool IsPressed() const { return pressed_; }

  uint32_t PointerEvents() const override { return kPointerPress; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerHeld(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { pressed_ = false; }
  void VisitRefs(engine::RefVisitor& visitor) override {
    onDown.VisitRefs(visitor);
    onHeld.VisitRefs(visitor);
    onUp.VisitRefs(visitor);
    onClick.VisitRefs(visitor);
  }

 private:
  PointerEvent last_;
  bool pressed_ = false;
};

}  // namespace engine::ui
