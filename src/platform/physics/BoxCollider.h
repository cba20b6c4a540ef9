#pragma once
// A box collider; size is the full edge length along each local axis.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  const Vector3& Size() const { return size_; }
  void SetSize(const Vector3& size);
  ShapeDescription Shape() const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
