#pragma once
// The rectangle of a widget inside its parent's: anchors (fractions of the parent's rect), a pivot
// (fraction of its own rect), the pivot's offset from the anchors, and a size added to the anchors'
// span. The interface system lays rectangles out top-down every frame.
//
// The object's Transform stays in step: its local position (x, y) is the pivot's place in the
// parent's rect (origin at the parent's pivot), its local scale and z rotation turn and scale the
// widget. Writing the Transform's position directly moves the widget too.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Affine2.h"

namespace engine::ui {

class Canvas;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
  engine::Vector2 Min() const { return {x, y}; }
  engine::Vector2 Max() const { return {x + width, y + height}; }
  bool Contains(engine::Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public engine::Component {
  ENGINE_COMPONENT(RectTransform)
 public:
  const engine::Vector2& AnchorMin() const { return anchorMin_; }
  const engine::Vector2& AnchorMax() const { return anchorMax_; }
  const engine::Vector2& Pivot() const { return pivot_; }
  const engine::Vector2& SizeDelta() const { return sizeDelta_; }
  engine::Vector2 AnchoredPosition() const;
  void SetAnchorMin(engine::Vector2 value) { anchorMin_ = value; }
  void SetAnchorMax(engine::Vector2 value) { anchorMax_ = value; }
  void SetAnchors(engine::Vector2 min, engine::Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(engine::Vector2 value) { pivot_ = value; }
  void SetSizeDelta(engine::Vector2 value) { sizeDelta_ = value; }
  void SetAnchoredPosition(engine::Vector2 value);
  // Width and height of the rect as laid out; setters change sizeDelta against the parent's last size.
  float Width() const { return rect_.width; }
  float Height() const { return rect_.height; }
  void SetSize(float width, float height);
  void SetWidth(float width) { SetSize(width, rect_.height); }
  void SetHeight(float height) { SetSize(rect_.width, height); }
  // Stretches over the whole parent.
  void Stretch();

  // ---- results of the last layout ----
  const Rect& LocalRect() const { return rect_; }       // relative to the pivot, canvas units
  const Affine2& CanvasMatrix() const { return toPixels_; }  // local units to canvas pixels
  Canvas* OwningCanvas() const { return canvas_; }
  // The rect's bounding box in canvas pixels.
  Rect PixelBounds() const;
  bool ContainsPixel(engine::Vector2 pixel) const;
  // A canvas pixel in this rect's local space.
  engine::Vector2 PixelToLocal(engine::Vector2 pixel) const { return toPixels_.Inverse().Apply(pixel); }

  // Lays out against the parent's rect (its local space) and matrix; done by the interface system.
  void Layout(const Rect& parentRect, const Affine2& parentToPixels, Canvas* canvas);
  // For the canvas root: the rect is given.
  void LayoutAsRoot(const Rect& rect, const Affine2& toPixels, Canvas* canvas);

 private:
  engine::Vector2 AnchorReference(const Rect& parentRect) const;
  void WritePosition(engine::Vector2 position);

  engine::Vector2 anchorMin_{0.5f, 0.5f};
  engine::Vector2 anchorMax_{0.5f, 0.5f};
  engine::Vector2 pivot_{0.5f, 0.5f};
  engine::Vector2 sizeDelta_{100, 100};
  engine::Vector2 anchoredPosition_{0, 0};

  Rect rect_;
  Rect parentRect_;
  Affine2 toPixels_;
  Canvas* canvas_ = nullptr;
  engine::Vector2 written_{0, 0};  // the local position last written to the Transform
  bool haveLayout_ = false;
};

}  // namespace engine::ui
