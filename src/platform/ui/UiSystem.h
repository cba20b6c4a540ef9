#pragma once
// The interface system: each frame it lays out every canvas (top-down: fitters, rects, layout
// groups), hands the frame's touches to the widgets (the topmost widget under a touch gets the
// press), and fills the draw list in Render, before the renderer draws. Allocation-free once warm.
//
// A game pad walks the interface: each step moves a focus to the nearest pressable widget in that
// direction among those a touch could reach (nothing under a box's backdrop), and its press is a
// tap at the widget's centre, so the widget cannot tell it from a finger. The focus is drawn as a
// ring while the pad is the device in use.
//
// Where its methods live:
//   UiSystem.cpp  layout, touches, the draw list
//   UiFocus.cpp   the pad's focus: steps, press, ring
#include <array>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/input/InputTypes.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class GameObject;
class Component;
}

namespace engine::input {
class InputSystem;
}

namespace engine::ui {

class Canvas;
class Graphic;
class Selectable;

class UiSystem : public engine::EngineSystem {
 public:
  explicit UiSystem(int screenWidth = 480, int screenHeight = 800);
  const char* Name() const override { return "UI"; }
  void PollInput(engine::Engine& engine) override;
  void Render(engine::Engine& engine) override;
  bool RunsWhileHeld() const override { return true; }

  // The screen size follows the input service's when there is one; otherwise set it here.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  // Drag starts once a touch moved this many pixels.
  float dragThreshold = 10;

  // Lays everything out now (also done every frame); tests call it after building widgets.
  void LayoutAll();
  // The topmost graphic that catches presses at the canvas pixel, or null.
  Graphic* Raycast(engine::Vector2 pixel) const;
  const engine::render::UiDrawList& DrawList() const { return drawList_; }

  // ---- the pad's focus ----
  // The focused widget, or null (none yet, or it can no longer be reached).
  Selectable* Focused() const;
  // One step of the focus; the first step of all only picks the widget nearest the screen centre.
  void MoveFocus(engine::input::NavMove move);
  // Whether the ring is drawn this frame.
  bool FocusRingShown() const { return ringShown_; }

 private:
  struct Node {
    Graphic* graphic;
    RectTransform* rect;
    Rect clip;
    bool clipped;
  };
  struct PointerState {
    int id = -1;
    engine::Ref<engine::Component> press;
    engine::Ref<engine::Component> drag;
    engine::Ref<engine::GameObject> pressObject;
    engine::Vector2 pressPosition{0, 0};
    bool dragging = false;
    bool clickable = false;
  };

  void LayoutNode(engine::GameObject& object, const Rect& parentRect, const Affine2& parentMatrix, Canvas* canvas,
                  bool clipped, Rect clip);
  void BuildDrawList();
  void Dispatch(int id, int phase, engine::Vector2 position, engine::Vector2 delta);
  PointerState* StateFor(int id, bool create);
  // A pressable widget a touch at its centre would reach; its centre in canvas pixels.
  bool Reachable(const Selectable& widget, engine::Vector2& centre) const;
  void ApplyNavigation(engine::input::InputSystem& input);
  void AddFocusRing();

  int screenWidth_, screenHeight_;
  std::vector<Canvas*> canvases_;  // roots of this frame, in drawing order
  std::vector<Node> nodes_;        // graphics in drawing order
  std::vector<engine::render::UiVertex> scratch_;
  engine::render::UiDrawList drawList_;
  std::array<PointerState, 12> pointers_;
  engine::Ref<engine::Component> focus_;
  bool ringShown_ = false;
};

}  // namespace engine::ui
