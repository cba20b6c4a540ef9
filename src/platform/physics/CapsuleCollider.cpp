/*
 * Keeps a capsule's measurements valid and describes them for the physics code. Each setter checks
 * its input, then marks the settings changed only if the stored value really differs.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  // The negated test also catches NaN, which would otherwise differ from itself and count as a
  // change on each call.
  if (!(radius >= 0)) {
    Log::Warningf("CapsuleCollider on %s: radius %g is not valid; using 0", Owner().Path().c_str(),
                  static_cast<double>(radius));
    radius = 0;
  }
  if (radius == radius_) return;
  radius_ = radius;
  MarkSettingsChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!(height >= 0)) {
    Log::Warningf("CapsuleCollider on %s: height %g is not valid; using 0", Owner().Path().c_str(),
                  static_cast<double>(height));
    height = 0;
  }
  if (height == height_) return;
  height_ = height;
  MarkSettingsChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // A bad axis is refused rather than clamped, so the stored direction stays within 0 to 2.
  if (axis < 0 || axis > 2) {
    Log::Warningf("CapsuleCollider on %s: direction %d is not an axis (0, 1, 2); keeping %d",
                  Owner().Path().c_str(), axis, direction_);
    return;
  }
  if (axis == direction_) return;
  direction_ = axis;
  MarkSettingsChanged();
}

ShapeDescription CapsuleCollider::Shape() const {
  ShapeDescription shape;
  shape.kind = ShapeKind::Capsule;
  shape.center = Center();
  shape.radius = radius_;
  // Passed on with the caps included; ComputeGeometry takes them off.
  shape.height = height_;
  shape.direction = direction_;
  return shape;
}

}  // namespace engine
