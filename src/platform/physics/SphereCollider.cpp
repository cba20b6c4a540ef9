/*
 * Describes a sphere to the physics code from its centre and a radius kept at zero or above.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  // The negated test also catches NaN, which would otherwise never equal radius_ and so be stored.
  if (!(radius >= 0)) {
    Log::Warningf("SphereCollider on %s: radius %g is not valid; using 0", Owner().Path().c_str(),
                  static_cast<double>(radius));
    radius = 0;
  }
  if (radius == radius_) return;
  radius_ = radius;
  MarkSettingsChanged();
}

ShapeDescription SphereCollider::Shape() const {
  ShapeDescription shape;
  shape.kind = ShapeKind::Sphere;
  shape.center = Center();
  shape.radius = radius_;
  return shape;
}

}  // namespace engine
