/*
 * Gives each animated channel a readable dotted name for messages, such as the error AnimationClip
 * logs for a curve without keys.
 */
#include "platform/anim/AnimatedProperty.h"

namespace engine {

const char* AnimatedPropertyName(AnimatedProperty p) {
  // Without a default case, compilers that check enum switches can warn when a new channel has no
  // name here.
  switch (p) {
    case AnimatedProperty::PositionX: return "position.x";
    case AnimatedProperty::PositionY: return "position.y";
    case AnimatedProperty::PositionZ: return "position.z";
    case AnimatedProperty::RotationX: return "rotation.x";
    case AnimatedProperty::RotationY: return "rotation.y";
    case AnimatedProperty::RotationZ: return "rotation.z";
    case AnimatedProperty::ScaleX: return "scale.x";
    case AnimatedProperty::ScaleY: return "scale.y";
    case AnimatedProperty::ScaleZ: return "scale.z";
    case AnimatedProperty::ColorR: return "color.r";
    case AnimatedProperty::ColorG: return "color.g";
    case AnimatedProperty::ColorB: return "color.b";
    case AnimatedProperty::ColorA: return "color.a";
    case AnimatedProperty::FillAmount: return "fillAmount";
    case AnimatedProperty::Width: return "width";
    case AnimatedProperty::Height: return "height";
  }
  // Reached only by a value that matches no enumerator, which an integer cast can produce; the
  // caller still gets a printable string.
  return "?";
}

}  // namespace engine
