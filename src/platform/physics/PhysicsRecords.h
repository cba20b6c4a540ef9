#pragma once
// What the physics world keeps for each registered collider and body.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderGeometry.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

namespace physics {

// Stored in btCollisionObject::getUserIndex to tell the two kinds of world objects apart.
inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  std::unique_ptr<btConvexInternalShape> shape;
  // The world object of a static collider or of a trigger that follows a body.
  btCollisionObject object;
  BodyRecord* body = nullptr;  // set while part of a body
  int childIndex = -1;         // in body->compound, for solid colliders of a body
  int allSlot = -1;            // index in WorldState::allColliders
  int activeSlot = -1;         // index in WorldState::colliders while registered
  bool inWorld = false;        // `object` is in the collision world
  bool trigger = false;        // the flag as applied
  bool warnedBadPose = false;  // a transform with NaN or infinity was reported once
  uint32_t settingsVersion = 0;
  uint64_t syncedVersion = 0;
  const GameObject* syncedParent = nullptr;
  ColliderGeometry geometry;   // at the last sync
  btTransform childPose = btTransform::getIdentity();  // relative to the body's object, for compound children

  bool Registered() const { return activeSlot >= 0; }
  bool Static() const { return body == nullptr; }
  bool CompoundChild() const { return childIndex >= 0; }
  // The layer of the collider's own object, read live so SetLayer needs no notice.
  int Layer() const;
};

struct BodyRecord {
  BodyRecord();
  RigidBody* component = nullptr;
  btCompoundShape compound;
  btRigidBody body;
  std::vector<ColliderRecord*> children;  // solid colliders, in compound order
  std::vector<ColliderRecord*> triggers;  // trigger colliders that follow the body
  int allSlot = -1;
  int activeSlot = -1;
  bool inWorld = false;
  uint64_t syncedVersion = 0;
  bool warnedBadPose = false;
  // The simulated frame sits at the centre of the colliders' box, not at the object's origin, so the
  // body turns about its middle and the sweep against fast falls starts inside the shape.
  btVector3 centerOffset{0, 0, 0};  // in the object's rotated frame
  // A sphere inside the shape around the centre, swept along each step that moves further than it.
  btScalar sweepRadius = 0;
  btTransform stepStartPose = btTransform::getIdentity();
  Vector3 previousPosition{0, 0, 0};
  Vector3 stepPosition{0, 0, 0};

  bool Registered() const { return activeSlot >= 0; }
  bool Kinematic() const;
  btTransform BodyPoseFor(const btTransform& objectPose) const {
    return objectPose * btTransform(btQuaternion::getIdentity(), centerOffset);
  }
  btTransform ObjectPoseFor(const btTransform& bodyPose) const {
    return bodyPose * btTransform(btQuaternion::getIdentity(), -centerOffset);
  }
};

inline btTransform ObjectPose(const Transform& transform) {
  return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

}  // namespace physics
}  // namespace engine
