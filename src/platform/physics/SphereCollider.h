#pragma once
// A sphere collider; the world radius follows the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  ShapeDescription Shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
