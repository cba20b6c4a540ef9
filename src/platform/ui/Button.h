#pragma once
// A pressable widget: a press released over it calls onClick, unless it is not interactable.
#include <functional>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable {
  ENGINE_COMPONENT(Button)
 public:
  UiEvent onClick;
  // Clicks as a release over the button would; false (nothing called) when not usable.
  bool Click();
  // Sees each usable click before it is delivered and may hold it back (false): the replays note
  // the presses that reach a run, and hold back the player's own while one plays. One at a time.
  using ClickObserver = std::function<bool(Button&)>;
  static void SetClickObserver(ClickObserver observer);
  uint32_t PointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void VisitRefs(engine::RefVisitor& visitor) override {
    Selectable::VisitRefs(visitor);
    onClick.VisitRefs(visitor);
  }
};

}  // namespace engine::ui
