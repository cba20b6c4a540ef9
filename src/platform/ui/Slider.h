#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider's rect.
// It drives the anchors of an optional fill rect and handle rect.
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  ENGINE_COMPONENT(Slider)
 public:
  UiEvent onValueChanged;  // receives the new value (float)

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  float Value() const { return value_; }
  // Clamped (and rounded with whole numbers); calls onValueChanged when the value changed.
  void SetValue(float value);
  // The same without calling onValueChanged: for showing a saved value.
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void SetFillRect(RectTransform* rect);
  void SetHandleRect(RectTransform* rect);

  uint32_t PointerEvents() const override { return kPointerDown | kPointerUp | kPointerDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& visitor) override;

 private:
  float Clean(float value) const;
  void Set(float value, bool notify);
  void FollowPointer(engine::Vector2 pixel);
  void UpdateVisuals();

  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  engine::Ref<RectTransform> fillRect_;
  engine::Ref<RectTransform> handleRect_;
};

}  // namespace engine::ui
