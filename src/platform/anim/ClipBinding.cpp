/*
 * Turns a clip's tracks into a flat list of channels, then evaluates that list to pose an object
 * tree. Bind does the name lookups and fills two tables: one target per distinct object, and
 * channels that refer to targets by index. Sample walks the channels in runs of equal target, so a
 * Transform is written at most once per call. Channels point straight at the clip's curves, so the
 * clip must outlive its binding.
 */
#include "platform/anim/ClipBinding.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// The first component that accepts the property wins. On null, Bind falls back to the Transform if
// the property is a transform one.
Animatable* FindAnimatable(GameObject& object, AnimatedProperty property, Component*& owner) {
  for (const auto& component : object.Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    if (animatable && animatable->AcceptsAnimatedProperty(property)) {
      owner = component.get();
      return animatable;
    }
  }
  return nullptr;
}

// Relies on position, rotation and scale being numbered as consecutive x, y, z triples from 0, so
// the remainder is the axis.
int AxisOf(AnimatedProperty property) { return static_cast<int>(property) % 3; }

}  // namespace

void ClipBinding::Clear() {
  clip_ = nullptr;
  targets_.clear();
  channels_.clear();
}

void ClipBinding::Bind(const AnimationClip& clip, GameObject& root) {
  Clear();
  clip_ = &clip;
  std::vector<GameObject*> objects;
  for (const AnimationTrack& track : clip.Tracks()) {
    GameObject* object = track.path.empty() ? &root : root.Find(track.path);
    if (!object) {
      Log::Warningf("clip %s: %s has no object %s; its %s curve is skipped", clip.Name().c_str(),
                    root.Path().c_str(), track.path.c_str(), AnimatedPropertyName(track.property));
      continue;
    }
    Component* owner = nullptr;
    Animatable* animatable = FindAnimatable(*object, track.property, owner);
    if (!animatable && !IsTransformProperty(track.property)) {
      Log::Warningf("clip %s: nothing on %s takes %s; the curve is skipped", clip.Name().c_str(),
                    object->Path().c_str(), AnimatedPropertyName(track.property));
      continue;
    }
    // objects grows in step with targets_, so a position in one is valid in the other, and tracks
    // on the same object share one target.
    auto found = std::find(objects.begin(), objects.end(), object);
    auto index = static_cast<uint16_t>(found - objects.begin());
    if (found == objects.end()) {
      objects.push_back(object);
      targets_.push_back(Target{Ref<GameObject>(object)});
    }
    Target& target = targets_[index];
    if (!animatable) {
      // Curves on rotation y and z give 2 | 4 = 6, which tells Sample that x must be kept.
      uint8_t bit = static_cast<uint8_t>(1u << AxisOf(track.property));
      if (track.property <= AnimatedProperty::PositionZ) target.positionAxes |= bit;
      else if (track.property <= AnimatedProperty::RotationZ) target.rotationAxes |= bit;
      else target.scaleAxes |= bit;
    }
    channels_.push_back(Channel{&track.curve, index, track.property, animatable, Ref<Component>(owner)});
  }
  // Sample needs each target's channels side by side. The stable sort also keeps track order
  // within a target, so of two curves on one Transform axis the later track wins.
  std::stable_sort(channels_.begin(), channels_.end(),
                   [](const Channel& a, const Channel& b) { return a.target < b.target; });
}

bool ClipBinding::TargetsAlive() const {
  for (const Target& target : targets_)
    if (!target.object) return false;
  for (const Channel& channel : channels_)
    if (channel.animatable && !channel.component) return false;
  return true;
}

void ClipBinding::Sample(float time) const {
  const size_t count = channels_.size();
  size_t i = 0;
  while (i < count) {
    const uint16_t index = channels_[i].target;
    size_t end = i + 1;
    while (end < count && channels_[end].target == index) ++end;
    const Target& target = targets_[index];
    GameObject* object = target.object.Get();
    if (!object) {
      i = end;
      continue;
    }
    Transform& transform = object->GetTransform();
    // Axes no curve writes keep their current values.
    Vector3 position = target.positionAxes == 7 ? Vector3(0) : transform.LocalPosition();
    // Euler angles are read back only when some axes are driven and others are not. With no
    // rotation curve the current quaternion is reused below, unconverted.
    Vector3 rotation = (target.rotationAxes == 0 || target.rotationAxes == 7) ? Vector3(0)
                                                                                : transform.LocalEulerAngles();
    Vector3 scale = target.scaleAxes == 7 ? Vector3(1) : transform.LocalScale();
    for (; i < end; ++i) {
      const Channel& channel = channels_[i];
      float value = channel.curve->Evaluate(time);
      if (channel.animatable) {
        if (channel.component) channel.animatable->SetAnimatedProperty(channel.property, value);
        continue;
      }
      int axis = AxisOf(channel.property);
      if (channel.property <= AnimatedProperty::PositionZ) position[axis] = value;
      else if (channel.property <= AnimatedProperty::RotationZ) rotation[axis] = value;
      else scale[axis] = value;
    }
    // An object with only component curves skips the Transform write.
    if (target.positionAxes | target.rotationAxes | target.scaleAxes) {
      Quaternion turn = target.rotationAxes ? EulerDegrees(rotation) : transform.LocalRotation();
      transform.SetLocalPose(position, turn, scale);
    }
  }
}

}  // namespace engine
