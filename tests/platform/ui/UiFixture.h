/*
 * Sets up a small engine with input, interface and one canvas, so that widget tests can inject
 * touches and keys and see their effect. A test adds widgets, injects input through the input
 * system and then calls Step, which runs the frames that deliver it.
 */
#pragma once
// An engine with the input and interface systems and one canvas, for widget tests.
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiFixture {
 public:
  // Both systems get the same size, so a tap at a pixel meets the widget laid out there.
  explicit UiFixture(int width = 480, int height = 800) {
    input = engine_->AddSystem(std::make_unique<engine::input::InputSystem>(width, height));
    ui = engine_->AddSystem(std::make_unique<engine::ui::UiSystem>(width, height));
    canvasObject = engine_->CreateObject("Canvas");
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  }
  // A widget under parent (the canvas by default) with the given anchors, pivot, position and size.
  engine::GameObject* Widget(const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                             engine::GameObject* parent = nullptr) {
    // Siblings made later are drawn over earlier ones, and the tests rely on that order for who
    // gets a press.
    engine::GameObject* object = engine_->CreateObject(name, parent ? parent : canvasObject);
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
  }
  // Frames have a fixed length of 1/60 s, so 30 frames are half a second whatever the machine's
  // speed.
  void Step(int frames = 1) { engine_.Step(1.0f / 60, frames); }
  engine::Engine& Engine() { return engine_.Engine(); }

  plimbury_test::BareEngine engine_;
  // Plain pointers into what engine_ holds; they must not be used after the fixture is gone.
  engine::input::InputSystem* input = nullptr;
  engine::ui::UiSystem* ui = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
