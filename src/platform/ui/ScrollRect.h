#pragma once
// A scrolling list: dragging moves the content inside the viewport; on release it keeps sliding
// and slows by the deceleration rate (the share of speed left after one second), and content
// pulled past its ends springs back over about `elasticity` seconds. Runs on unscaled time, so it
// also scrolls while the game is paused.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public engine::Component, public PointerHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area; the scroll rect's own rect when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float Elasticity() const { return elasticity; }
  void SetElasticity(float value) { elasticity = value; }
  float DecelerationRate() const { return decelerationRate; }
  void SetDecelerationRate(float value) { decelerationRate = value; }
  const engine::Vector2& Velocity() const { return velocity_; }
  void SetVelocity(engine::Vector2 velocity) { velocity_ = velocity; }
  bool Dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {0, 0}; }
  // How far the content is outside its allowed range (viewport units); zero when at rest inside.
  engine::Vector2 Overshoot() const;

  uint32_t PointerEvents() const override { return kPointerDrag; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& visitor) override;

 private:
  // The content's rect in viewport space.
  Rect ContentBounds() const;
  engine::Vector2 Offset(engine::Vector2 delta) const;
  void MoveContentTo(engine::Vector2 anchored);

  engine::Ref<RectTransform> content_;
  engine::Ref<RectTransform> viewport_;
  engine::Vector2 velocity_{0, 0};
  engine::Vector2 dragStartContent_{0, 0};
  engine::Vector2 dragStartPointer_{0, 0};
  engine::Vector2 previousPosition_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine::ui
