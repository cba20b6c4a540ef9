#pragma once
// Reads the touching pairs after a step, compares them with the step before, and lists the enter,
// stay and exit events in the order they are delivered: exits of colliders that left the world,
// then enters, stays and exits of the step. Vectors are kept between steps, so a run allocates nothing.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace engine {
class LayerMatrix;
namespace physics {

struct ColliderRecord;

enum class ContactEventKind { Enter, Stay, Exit };

// A touching pair of colliders, A being the one with the lower instance id.
struct PairState {
  uint64_t idA = 0, idB = 0;
  Ref<Collider> colliderA, colliderB;
  Ref<GameObject> ownerA, ownerB;  // the objects that receive each side's events
  Ref<RigidBody> bodyA, bodyB;
  uint64_t ownerIdA = 0, ownerIdB = 0;
  Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
  bool trigger = false;
  // Steps the pair has been missing. A resting contact can lose its points for one step (the
  // surface slid under it): the pair waits one step before it ends.
  uint8_t missed = 0;
  uint32_t firstPoint = 0, pointCount = 0;  // in Points(), seen from A
};

struct ContactEvent {
  ContactEventKind kind = ContactEventKind::Enter;
  PairState pair;
};

class ContactTracker {
 public:
  ContactTracker();
  void Collect(btDispatcher& dispatcher, const LayerMatrix& layers);
  // A collider left the world: its pairs end now and their exits wait for the next delivery.
  void DropCollider(uint64_t colliderId);
  void Clear();

  std::vector<ContactEvent>& Pending() { return pending_; }
  const std::vector<ContactPoint>& Points() const { return points_; }
  size_t Count() const { return contacts_.size(); }

 private:
  struct RawContact {
    uint64_t idA, idB;
    const btPersistentManifold* manifold;
    bool swapped;  // A is the manifold's second body
    ColliderRecord* a;
    ColliderRecord* b;
  };
  void FillPair(PairState& pair, const RawContact& raw) const;

  std::vector<RawContact> raw_;
  std::vector<PairState> contacts_;
  std::vector<PairState> next_;
  std::vector<ContactPoint> points_;
  std::vector<ContactEvent> pending_;
};

}  // namespace physics
}  // namespace engine
