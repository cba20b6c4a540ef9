#pragma once
// The interface system: each frame it lays out every canvas (top-down: fitters, rects, layout
// groups), hands the frame's touches to the widgets (the topmost widget under a touch gets the
// press), and fills the draw list in Render, before the renderer draws. Allocation-free once warm.
#include <array>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class GameObject;
class Component;
}

namespace engine::ui {

class Canvas;
class Graphic;

class UiSystem : public engine::EngineSystem {
 public:
  explicit UiSystem(int screenWidth = 480, int screenHeight = 800);
  const char* Name() const override { return "UI"; }
  void PollInput(engine::Engine& engine) override;
  void Render(engine::Engine& engine) override;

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

  int screenWidth_, screenHeight_;
  std::vector<Canvas*> canvases_;  // roots of this frame, in drawing order
  std::vector<Node> nodes_;        // graphics in drawing order
  std::vector<engine::render::UiVertex> scratch_;
  engine::render::UiDrawList drawList_;
  std::array<PointerState, 12> pointers_;
};

}  // namespace engine::ui
