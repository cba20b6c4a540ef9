/*
 * Keeps keyframes sorted with one key per time, and blends between the two keys around a requested
 * time. Evaluate's binary search depends on the order AddKey maintains.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

// Going through AddKey sorts an unordered list and lets the later of two keys at one time win.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  keys_.reserve(keys.size());
  for (const Keyframe& key : keys) AddKey(key);
}

void AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
    return;
  }
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // Keys at equal times are merged by AddKey, so this does not divide by zero. Between (1, 10) and
  // (3, 20), time 1.5 gives t = 0.25: 12.5 when linear, about 11.56 when smooth.
  float t = (time - a.time) / (b.time - a.time);
  switch (a.interpolation) {
    case KeyInterpolation::Constant:
      return a.value;
    case KeyInterpolation::Smooth:
      t = t * t * (3 - 2 * t);
      break;
    case KeyInterpolation::Linear:
      break;
  }
  return a.value + (b.value - a.value) * t;
}

}  // namespace engine
