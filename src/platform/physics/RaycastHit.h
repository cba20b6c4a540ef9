#pragma once
// The nearest collider a ray met.
#include "platform/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's own object
  RigidBody* rigidbody = nullptr;    // the body the collider belongs to, if any
};

// Whether a query meets trigger colliders.
enum class QueryTriggers { UseGlobal, Collide, Ignore };

}  // namespace engine
