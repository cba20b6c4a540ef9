#pragma once
// A clip's tracks resolved against one object tree: which transform or component each curve writes.
// Resolving walks names and allocates, so players resolve when they are enabled and keep the result;
// sampling is then a plain loop over cached targets.
#include <cstdint>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;

class ClipBinding {
 public:
  ClipBinding() = default;
  // A copied player resolves again against its own tree.
  ClipBinding(const ClipBinding&) {}
  ClipBinding& operator=(const ClipBinding&) {
    Clear();
    return *this;
  }
  ClipBinding(ClipBinding&&) = default;
  ClipBinding& operator=(ClipBinding&&) = default;

  // Logs each track whose object or property is missing; the rest still play.
  void Bind(const AnimationClip& clip, GameObject& root);
  void Clear();
  bool IsBoundTo(const AnimationClip& clip) const { return clip_ == &clip; }
  // False when an object or component it writes has been destroyed since it was bound.
  bool TargetsAlive() const;

  // Writes every curve's value at `time` (seconds into the clip).
  void Sample(float time) const;

 private:
  struct Target {
    Ref<GameObject> object;
    // Which local position, rotation and scale axes curves write (bit 0 = x).
    uint8_t positionAxes = 0, rotationAxes = 0, scaleAxes = 0;
  };
  struct Channel {
    const AnimationCurve* curve;
    uint16_t target;
    AnimatedProperty property;
    Animatable* animatable;  // null: the target's Transform
    Ref<Component> component;
  };

  const AnimationClip* clip_ = nullptr;
  std::vector<Target> targets_;
  std::vector<Channel> channels_;  // grouped by target
};

}  // namespace engine
