#pragma once
// What a curve of a clip drives, and how a component opts in to being driven.
//
// Transform channels go to the target object's Transform unless one of its components accepts the
// channel itself (a widget rectangle that keeps its own position, for example). Every other channel
// needs a component that implements Animatable; the animation layer never sees its class.
#include <cstdint>

namespace engine {

enum class AnimatedProperty : uint8_t {
  PositionX, PositionY, PositionZ,   // local position
  RotationX, RotationY, RotationZ,   // local Euler angles in degrees
  ScaleX, ScaleY, ScaleZ,            // local scale
  ColorR, ColorG, ColorB, ColorA,    // a widget's or renderer's colour
  FillAmount,                        // an image's fill, 0..1
  Width, Height,                     // a widget rectangle's size
};

inline bool IsTransformProperty(AnimatedProperty p) { return p <= AnimatedProperty::ScaleZ; }
const char* AnimatedPropertyName(AnimatedProperty p);

// Mixed into a component class that clips may drive.
class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual bool AcceptsAnimatedProperty(AnimatedProperty property) const = 0;
  virtual void SetAnimatedProperty(AnimatedProperty property, float value) = 0;
};

}  // namespace engine
