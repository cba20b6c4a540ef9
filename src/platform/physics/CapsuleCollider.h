#pragma once
// A capsule collider: a segment with round caps along one local axis; height includes the caps.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  // 0 for the x axis, 1 for y, 2 for z.
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  ShapeDescription Shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
