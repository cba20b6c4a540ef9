/*
 * Builds a clip's tracks and time-sorted events through calls that return the clip, so they can be
 * chained. Input that fails a check is logged and skipped, and the chain goes on. Each accepted
 * curve or event passes through GrowLength, so the length follows the latest time until SetLength
 * fixes it.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : name_(std::move(name)), wrapMode_(wrapMode) {}

void AnimationClip::SetLength(float seconds) {
  // Written as a negation so that NaN is rejected too; "seconds < 0" would let it through.
  if (!(seconds >= 0)) {
    Log::Errorf("clip %s: length %g is not a duration; keeping %g", name_.c_str(), seconds, length_);
    return;
  }
  length_ = seconds;
  explicitLength_ = true;
}

void AnimationClip::GrowLength(float time) {
  // After SetLength(1), an event added at 1.5 leaves the length at 1.
  if (!explicitLength_) length_ = std::max(length_, time);
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  if (curve.Empty()) {
    Log::Errorf("clip %s: the %s curve of \"%s\" has no keys; skipped", name_.c_str(), AnimatedPropertyName(property),
                path.c_str());
    return *this;
  }
  GrowLength(curve.EndTime());
  tracks_.push_back(AnimationTrack{std::move(path), property, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddVector(std::string path, AnimatedProperty first, std::initializer_list<VectorKey> keys,
                                        KeyInterpolation interpolation) {
  // Relies on X, Y and Z standing next to each other in AnimatedProperty: from RotationX, the axes
  // 0, 1 and 2 give RotationX, RotationY and RotationZ. An empty key list logs three skipped
  // curves.
  for (int axis = 0; axis < 3; ++axis) {
    AnimationCurve curve;
    for (const VectorKey& key : keys) curve.AddKey(Keyframe{key.time, key.value[axis], interpolation});
    AddCurve(path, static_cast<AnimatedProperty>(static_cast<int>(first) + axis), std::move(curve));
  }
  return *this;
}

AnimationClip& AnimationClip::AddPosition(std::string path, std::initializer_list<VectorKey> keys,
                                          KeyInterpolation interpolation) {
  return AddVector(std::move(path), AnimatedProperty::PositionX, keys, interpolation);
}

AnimationClip& AnimationClip::AddRotation(std::string path, std::initializer_list<VectorKey> keys,
                                          KeyInterpolation interpolation) {
  return AddVector(std::move(path), AnimatedProperty::RotationX, keys, interpolation);
}

AnimationClip& AnimationClip::AddScale(std::string path, std::initializer_list<VectorKey> keys,
                                       KeyInterpolation interpolation) {
  return AddVector(std::move(path), AnimatedProperty::ScaleX, keys, interpolation);
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method, MethodArg arg) {
  if (!(time >= 0)) {
    Log::Errorf("clip %s: event %s at %g is before the start; skipped", name_.c_str(), method.c_str(), time);
    return *this;
  }
  GrowLength(time);
  // upper_bound places the event after those with the same time, so events at one moment keep the
  // order in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{time, std::move(method), std::move(arg)});
  return *this;
}

}  // namespace engine
