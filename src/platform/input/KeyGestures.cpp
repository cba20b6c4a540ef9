// The desktop keys acting as touch gestures, so the game's one gesture recogniser serves both.
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace engine::input {
namespace {

enum class GestureKind { none, swipe, tap, doubleTap };

GestureKind KindOf(Key key) {
  switch (key) {
    case Key::Left:
    case Key::A:
    case Key::Right:
    case Key::D:
    case Key::Up:
    case Key::W:
    case Key::Down:
    case Key::S: return GestureKind::swipe;
    case Key::Space: return GestureKind::doubleTap;
    case Key::Enter: return GestureKind::tap;
    default: return GestureKind::none;
  }
}

// Where a swipe of the key ends, as a step from the screen centre.
engine::Vector2 SwipeStep(Key key, float dx, float dy) {
  switch (key) {
    case Key::Left:
    case Key::A: return {-dx, 0};
    case Key::Right:
    case Key::D: return {dx, 0};
    case Key::Up:
    case Key::W: return {0, dy};
    default: return {0, -dy};
  }
}

}  // namespace

void InputSystem::StartKeyGesture(Key key) {
  if (KindOf(key) == GestureKind::none) return;
  if (pendingCount_ == kMaxPendingGestures) {
    engine::Log::Warningf("Input: more than %zu key gestures waiting; %s dropped", kMaxPendingGestures, KeyName(key));
    return;
  }
  pendingGestures_[(pendingFirst_ + pendingCount_) % kMaxPendingGestures] = key;
  ++pendingCount_;
}

void InputSystem::AdvanceKeyGesture() {
  if (gestureKey_ == Key::Count) {
    if (pendingCount_ == 0) return;
    gestureKey_ = pendingGestures_[pendingFirst_];
    pendingFirst_ = (pendingFirst_ + 1) % kMaxPendingGestures;
    --pendingCount_;
    gestureStep_ = 0;
  }
  const engine::Vector2 centre(screenWidth_ * 0.5f, screenHeight_ * 0.5f);
  // A quarter of the screen is well past any swipe threshold the game sets, yet stays on screen.
  const engine::Vector2 end = centre + SwipeStep(gestureKey_, screenWidth_ * 0.25f, screenHeight_ * 0.25f);
  const GestureKind kind = KindOf(gestureKey_);
  // One step a frame: press, (move,) release; the double tap presses twice.
  const int steps = kind == GestureKind::swipe ? 3 : kind == GestureKind::doubleTap ? 4 : 2;
  const bool press = kind == GestureKind::swipe ? gestureStep_ == 0 : gestureStep_ % 2 == 0;
  const bool move = kind == GestureKind::swipe && gestureStep_ == 1;

  Touch* touch = TouchById(kKeyGestureTouchId);
  if (press) {
    if (touch || touchCount_ == kMaxTouches) return;  // its touch is still down or there is no room: next frame
    Touch& added = touches_[touchCount_++];
    added.id = kKeyGestureTouchId;
    added.phase = TouchPhase::Began;
    added.position = added.startPosition = centre;
    added.deltaPosition = {0, 0};
  } else if (touch) {
    const engine::Vector2 to = move || kind == GestureKind::swipe ? end : touch->position;
    touch->deltaPosition = to - touch->position;
    touch->position = to;
    touch->phase = move ? TouchPhase::Moved : TouchPhase::Ended;
  }
  if (++gestureStep_ == steps) gestureKey_ = Key::Count;
}

}  // namespace engine::input
