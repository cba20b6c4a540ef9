/*
 * Holds a box's edge lengths and passes them on as a ShapeDescription.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
  Vector3 sane = glm::abs(size);
  if (sane != size) Log::Warningf("BoxCollider on %s: negative size made positive", Owner().Path().c_str());
  // Compared after the signs are dropped, so -1 over a stored 1 does not count as a change.
  if (sane == size_) return;
  size_ = sane;
  MarkSettingsChanged();
}

ShapeDescription BoxCollider::Shape() const {
  ShapeDescription shape;
  shape.kind = ShapeKind::Box;
  shape.center = Center();
  shape.size = size_;
  return shape;
}

}  // namespace engine
