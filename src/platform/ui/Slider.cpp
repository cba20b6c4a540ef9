/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle rect.
 * Presses and drags become a fraction of the slider's own rect, then a value, and end in Set, as
 * do the setters for value, range and whole numbers. Set cleans and stores the value, updates the
 * anchors and only then notifies, so a listener that reads the slider finds the new state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"

namespace engine::ui {

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

float Slider::Clean(float value) const {
  // Infinity goes to minValue_ as well, not to the nearer end.
  if (!std::isfinite(value)) value = minValue_;
  // std::clamp needs low <= high, while the range may run backwards.
  const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
  value = std::clamp(value, low, high);
  if (wholeNumbers_) value = static_cast<float>(engine::RoundHalfEven(value));
  return value;
}

void Slider::Set(float value, bool notify) {
  value = Clean(value);
  const bool changed = value != value_;
  value_ = value;
  // Needed for an unchanged value too: 5 moves from 0.5 to 0.25 when the range grows from 0..10 to
  // 0..20.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(engine::MethodArg(value_));
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A backward one works: 7.5 between 10 and 0 gives 0.25.
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::FollowPointer(engine::Vector2 pixel) {
  const RectTransform* area = Owner().GetComponent<RectTransform>();
  if (!area || area->CanvasMatrix().Degenerate()) return;
  const Rect& rect = area->LocalRect();
  const engine::Vector2 local = area->PixelToLocal(pixel);
  const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  // rect.x is -50 for a 100 wide rect with a centred pivot, so a local x of 25 gives 0.75, which
  // becomes 0.25 from right to left.
  float fraction = horizontal ? (rect.width > 0 ? (local.x - rect.x) / rect.width : 0)
                              : (rect.height > 0 ? (local.y - rect.y) / rect.height : 0);
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) fraction = 1 - fraction;
  SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (Usable()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (Usable()) FollowPointer(event.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float f = NormalizedValue();
  const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  const bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect_.Get()) {
    engine::Vector2 low{0, 0}, high{1, 1};
    // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis stays
    // stretched.
    if (reversed) low[axis] = 1 - f;
    else high[axis] = f;
    fill->SetAnchors(low, high);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    engine::Vector2 low{0, 0}, high{1, 1};
    // Equal anchors add no span, so the handle's length on this axis comes from its size delta
    // alone.
    low[axis] = high[axis] = reversed ? 1 - f : f;
    handle->SetAnchors(low, high);
  }
}

void Slider::VisitRefs(engine::RefVisitor& visitor) {
  // This override replaces the base version, so targetGraphic_ is visited only through this call.
  Selectable::VisitRefs(visitor);
  visitor(fillRect_, handleRect_);
  onValueChanged.VisitRefs(visitor);
}

}  // namespace engine::ui
