#pragma once
// What a collision hook is told about the contact: the other side and the touching points.
#include <cstdint>
#include <span>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

struct ContactPoint {
  Vector3 point{0, 0, 0};   // world space, between the two surfaces
  Vector3 normal{0, 1, 0};  // world space, from the other collider towards this one
  float separation = 0;     // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  // The other collider and the object that receives its events (its body's object, else its own).
  // Both are null in an exit whose other side has been destroyed; the ids stay valid then.
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  RigidBody* rigidbody = nullptr;
  uint64_t otherObjectId = 0;    // instance id of gameObject
  uint64_t otherColliderId = 0;  // instance id of collider
  // Velocity of the other side relative to this one at the time of the step.
  Vector3 relativeVelocity{0, 0, 0};
  // Empty in exits. Ordered as the solver reported them; game code often reads the last one.
  std::span<const ContactPoint> contacts;

  size_t ContactCount() const { return contacts.size(); }
  const ContactPoint& GetContact(size_t index) const { return contacts[index]; }
};

}  // namespace engine
