// Fast bodies against thin colliders. The world's own sweep does not take compound shapes, so after
// each step a sphere inside the body is swept from where the step began to where it ended; on a hit
// the body is put back at the hit, keeping its velocity, and the next step's contact stops it.
#include "platform/physics/PairRules.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

using engine::physics::BodyRecord;
using engine::physics::ColliderRecord;

namespace {

class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const BodyRecord& body, const LayerMatrix& layers, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), body_(body), layers_(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!other || other == &body_.body || !other->hasContactResponse()) return false;
    if (!engine::physics::ObjectsMayCollide(layers_, body_.body, *other)) return false;
    if (other->getUserIndex() != engine::physics::kColliderTag) return true;
    // Only what one of the body's own colliders would stop at.
    auto* record = static_cast<const ColliderRecord*>(other->getUserPointer());
    for (const ColliderRecord* child : body_.children)
      if (engine::physics::CollidersMayTouch(layers_, *child, *record)) return true;
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Surfaces met from behind (the sphere leaving them) do not stop it.
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  const BodyRecord& body_;
  const LayerMatrix& layers_;
};

}  // namespace

void PhysicsSystem::SweepFastBodies() {
  engine::physics::WorldState& s = *state_;
  for (BodyRecord* record : s.bodies) {
    if (!record->inWorld || record->Kinematic() || record->sweepRadius <= 0) continue;
    const btTransform& start = record->stepStartPose;
    btTransform end = record->body.getWorldTransform();
    btVector3 motion = end.getOrigin() - start.getOrigin();
    if (motion.length2() <= record->sweepRadius * record->sweepRadius) continue;
    btSphereShape sphere(record->sweepRadius);
    btTransform from(end.getRotation(), start.getOrigin());
    SweepCallback callback(*record, layers_, from.getOrigin(), end.getOrigin());
    s.world.convexSweepTest(&sphere, from, end, callback);
    if (!callback.hasHit()) continue;
    btTransform clamped(end.getRotation(), start.getOrigin() + motion * callback.m_closestHitFraction);
    record->body.setWorldTransform(clamped);
    record->body.setInterpolationWorldTransform(clamped);
    s.world.updateSingleAabb(&record->body);
  }
}

}  // namespace engine
