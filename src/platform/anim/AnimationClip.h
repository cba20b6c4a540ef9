#pragma once
// A clip: named curves on properties of an object tree, plus events that call methods by name.
// Content builds clips once and shares them (std::shared_ptr<const AnimationClip>) between players.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"

namespace engine {

enum class WrapMode : unsigned char { Once, Loop };

// Calls `method` on the components of the animated object when the playhead reaches `time`.
// An event at the clip's length fires at the end of every cycle of a looping clip.
struct AnimationEvent {
  float time = 0;
  std::string method;
  MethodArg arg;
};

// One curve on one property of the object at `path` ("" is the animated object itself, else a path
// of child names below it, "Body/Head").
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

struct VectorKey {
  float time = 0;
  Vector3 value{0, 0, 0};
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

  const std::string& Name() const { return name_; }
  // The explicit length, else the last key or event time.
  float Length() const { return length_; }
  void SetLength(float seconds);
  WrapMode DefaultWrapMode() const { return wrapMode_; }

  AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  // Three curves at once for position, rotation (Euler degrees) or scale.
  AnimationClip& AddPosition(std::string path, std::initializer_list<VectorKey> keys,
                             KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& AddRotation(std::string path, std::initializer_list<VectorKey> keys,
                             KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& AddScale(std::string path, std::initializer_list<VectorKey> keys,
                          KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& AddEvent(float time, std::string method, MethodArg arg = {});

  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& Events() const { return events_; }

 private:
  AnimationClip& AddVector(std::string path, AnimatedProperty first, std::initializer_list<VectorKey> keys,
                           KeyInterpolation interpolation);
  void GrowLength(float time);

  std::string name_;
  WrapMode wrapMode_;
  float length_ = 0;
  bool explicitLength_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

using ClipHandle = std::shared_ptr<const AnimationClip>;

}  // namespace engine
