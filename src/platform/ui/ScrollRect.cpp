/*
 * Moves a content rect inside a viewport by drag, by leftover speed and by a spring at the ends.
 * The drag callbacks place the content by the pointer, while LateUpdate measures the speed during
 * a drag and uses it up after release. Offset is the shared limit check: it returns the correction
 * that would bring the content back inside, and zero means there is nothing to correct. New
 * positions go through MoveContentTo, which keeps a locked axis where it is.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"

namespace engine::ui {
namespace {

// Pulling past an end moves less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  // The result nears viewSize without reaching it: 100 past the end of a 100 long view gives about
  // 35.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame does not make
  // the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return Owner().GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* content = Content();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return {};
  // Both matrices map to canvas pixels; go content → pixels → viewport.
  const Affine2 toViewport = viewport->CanvasMatrix().Inverse() * content->CanvasMatrix();
  const Rect& r = content->LocalRect();
  // Two opposite corners are enough as long as content and viewport are not turned against each
  // other.
  const engine::Vector2 a = toViewport.Apply(r.Min()), b = toViewport.Apply(r.Max());
  const engine::Vector2 low = glm::min(a, b), high = glm::max(a, b);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// delta is a move not yet made; it is added to the bounds from the last layout.
engine::Vector2 ScrollRect::Offset(engine::Vector2 delta) const {
  engine::Vector2 offset{0, 0};
  if (movementType == MovementType::Unrestricted || !Content() || !Viewport()) return offset;
  const Rect view = Viewport()->LocalRect();
  const Rect bounds = ContentBounds();
  const engine::Vector2 pivot = Content()->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float low = bounds.Min()[axis] + delta[axis], high = bounds.Max()[axis] + delta[axis];
    const float viewLow = view.Min()[axis], viewHigh = view.Max()[axis];
    // Content smaller than the view rests where its pivot puts it.
    const float spare = (viewHigh - viewLow) - (high - low);
    // Widening the bounds to the view's length lets the checks below align the content: in a view
    // from 0 to 100, content at 50 to 90 with pivot 1 counts as -10 to 90, so the offset is 10 and
    // it ends at 60 to 100.
    if (spare > 0) {
      low -= spare * pivot[axis];
      high += spare * (1 - pivot[axis]);
    }
    if (low > viewLow + 0.001f) offset[axis] = viewLow - low;
    else if (high < viewHigh - 0.001f) offset[axis] = viewHigh - high;
  }
  return offset;
}

engine::Vector2 ScrollRect::Overshoot() const { return Offset({0, 0}); }

void ScrollRect::MoveContentTo(engine::Vector2 anchored) {
  RectTransform* content = Content();
  if (!content) return;
  const engine::Vector2 now = content->AnchoredPosition();
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  if (anchored == now) return;
  content->SetAnchoredPosition(anchored);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  RectTransform* viewport = Viewport();
  if (!Content() || !viewport || !IsActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {0, 0};
  // Taken in the viewport's space, which does not move along with the content. OnDrag works from
  // the total distance since this start, so no error adds up over the events.
  dragStartPointer_ = viewport->PixelToLocal(event.position);
  dragStartContent_ = Content()->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  RectTransform* viewport = Viewport();
  if (!dragging_ || !Content() || !viewport) return;
  const engine::Vector2 pointer = viewport->PixelToLocal(event.position);
  engine::Vector2 position = dragStartContent_ + (pointer - dragStartPointer_);
  // Where that puts the content against its limits.
  const engine::Vector2 offset = Offset(position - Content()->AnchoredPosition());
  const Rect view = viewport->LocalRect();
  if (movementType == MovementType::Elastic) {
    // offset points back to the limit, so this lands on the limit and then adds the damped pull:
    // 100 too far in a 100 long view leaves about 35.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width) - offset.x;
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height) - offset.y;
  } else if (movementType == MovementType::Clamped) {
    position += offset;
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = Content();
  if (!content) return;
  const float dt = engine::Engine::Get().Time().unscaledDeltaTime;
  // The dragging branch below divides by dt.
  if (dt <= 0) return;
  engine::Vector2 position = content->AnchoredPosition();
  if (!dragging_) {
    const engine::Vector2 offset = Offset({0, 0});
    if (offset != engine::Vector2(0, 0) || velocity_ != engine::Vector2(0, 0)) {
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity_[axis];
          position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
          // Close enough and slow enough: rest exactly at the end instead of creeping forever.
          if (std::fabs(speed) < 1 && std::fabs(offset[axis]) < 0.5f) {
            // The spring has already changed position, so the end is worked out from the content's
            // own position, which offset was measured from.
            position[axis] = content->AnchoredPosition()[axis] + offset[axis];
            speed = 0;
          }
          velocity_[axis] = speed;
        } else if (inertia) {
          // With a rate of 0.135 a speed of 1000 falls to 135 after one second, whatever the frame
          // length.
          velocity_[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
          if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0;
        }
      }
      // Clamped content gets no spring above; this correction alone brings it back, in one frame.
      if (movementType == MovementType::Clamped) position += Offset(position - content->AnchoredPosition());
      MoveContentTo(position);
    }
  } else if (inertia) {
    // While dragging, the speed follows the hand, smoothed over a few frames.
    const engine::Vector2 speed = (position - previousPosition_) / dt;
    // At a dt of 0.02 a fifth of the difference is taken over; from 0.1 seconds up the new speed
    // replaces the old one.
    velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10);
  }
  // Read back after the move and kept current outside drags too, so the first dragged frame does
  // not measure from an old place.
  previousPosition_ = content->AnchoredPosition();
}

void ScrollRect::VisitRefs(engine::RefVisitor& visitor) { visitor(content_, viewport_); }

}  // namespace engine::ui
