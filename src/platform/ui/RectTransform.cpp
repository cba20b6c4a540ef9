/*
 * Turns anchors, pivot, size delta and anchored position into a rect, a Transform position and a
 * matrix to canvas pixels. Layout does this from the parent's rect and matrix, so a parent has to
 * be laid out before its children. The Transform's position may be written from outside too:
 * written_ keeps what this class last put there, and a difference from it counts as a move of the
 * anchored position.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine::ui {

// With a parent from -100 to 100, anchors 0.25 and 0.75 give -50 and 50; pivot 0.5 then picks 0,
// and pivot 0 picks -50.
engine::Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const engine::Vector2 low = parentRect.Min() + engine::Vector2(parentRect.width, parentRect.height) * anchorMin_;
  const engine::Vector2 high = parentRect.Min() + engine::Vector2(parentRect.width, parentRect.height) * anchorMax_;
  return low + (high - low) * pivot_;
}

engine::Vector2 RectTransform::AnchoredPosition() const {
  // A position written to the Transform since the last layout counts at once.
  const engine::Vector3& local = GetTransform().LocalPosition();
  const engine::Vector2 now(local.x, local.y);
  if (haveLayout_ && now != written_) return anchoredPosition_ + (now - written_);
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(engine::Vector2 value) {
  anchoredPosition_ = value;
  // Without a layout against a parent there is nothing to measure from, so the value waits for
  // Layout to place it.
  if (haveLayout_) WritePosition(AnchorReference(parentRect_) + value);
}

void RectTransform::WritePosition(engine::Vector2 position) {
  engine::Transform& transform = GetTransform();
  const engine::Vector3& local = transform.LocalPosition();
  if (local.x != position.x || local.y != position.y) transform.SetLocalPosition({position.x, position.y, local.z});
  written_ = position;
}

void RectTransform::SetSize(float width, float height) {
  // In a 400 wide parent with anchors 0 and 1, a width of 300 becomes a size delta of -100; rect_
  // follows at the next layout.
  const engine::Vector2 span = engine::Vector2(parentRect_.width, parentRect_.height) * (anchorMax_ - anchorMin_);
  sizeDelta_ = engine::Vector2(width, height) - span;
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::Layout(const Rect& parentRect, const Affine2& parentToPixels, Canvas* canvas) {
  // Someone wrote the Transform's position since the last layout: that is the new place.
  const engine::Vector3& local = GetTransform().LocalPosition();
  // Has to come before WritePosition, which would overwrite the outside move.
  if (haveLayout_ && (local.x != written_.x || local.y != written_.y))
    anchoredPosition_ += engine::Vector2(local.x, local.y) - written_;
  parentRect_ = parentRect;
  canvas_ = canvas;
  const engine::Vector2 span = engine::Vector2(parentRect.width, parentRect.height) * (anchorMax_ - anchorMin_);
  const engine::Vector2 size = span + sizeDelta_;
  // The pivot is the local origin: 100 wide with pivot 0.5 runs from -50 to 50.
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  const engine::Vector2 position = AnchorReference(parentRect) + anchoredPosition_;
  WritePosition(position);
  haveLayout_ = true;

  // Position, then the z rotation and scale of the Transform.
  const engine::Transform& transform = GetTransform();
  const glm::mat3 turn = glm::mat3_cast(transform.LocalRotation());
  const engine::Vector3& scale = transform.LocalScale();
  Affine2 own{turn[0][0] * scale.x, turn[0][1] * scale.x, turn[1][0] * scale.y, turn[1][1] * scale.y, position.x,
              position.y};
  toPixels_ = parentToPixels * own;
}

void RectTransform::LayoutAsRoot(const Rect& rect, const Affine2& toPixels, Canvas* canvas) {
  rect_ = rect;
  parentRect_ = rect;
  toPixels_ = toPixels;
  canvas_ = canvas;
  // Keeps later calls from comparing with, or writing, the Transform position of a root.
  haveLayout_ = false;
}

Rect RectTransform::PixelBounds() const {
  const engine::Vector2 corners[4] = {toPixels_.Apply(rect_.Min()), toPixels_.Apply({rect_.x + rect_.width, rect_.y}),
                                      toPixels_.Apply(rect_.Max()), toPixels_.Apply({rect_.x, rect_.y + rect_.height})};
  engine::Vector2 low = corners[0], high = corners[0];
  for (const auto& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ContainsPixel(engine::Vector2 pixel) const {
  // A degenerate matrix has no inverse, so it is caught before PixelToLocal. Testing in local
  // space follows a turned rect itself, not its bounding box.
  if (toPixels_.Degenerate()) return false;
  return rect_.Contains(PixelToLocal(pixel));
}

}  // namespace engine::ui
