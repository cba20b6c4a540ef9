/*
 * Decides which pairs Bullet may test, from coarse to fine. MayPair and ObjectsMayCollide judge
 * whole world objects, while CollidersMayTouch gives the full answer for two colliders. A body's
 * compound can hold colliders on different layers, so tests that involve a body leave layers to
 * the child filter, which ends in CollidersMayTouch.
 */
#include "platform/physics/PairRules.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine::physics {

namespace {

// Bullet's child callbacks are plain functions without a context argument, so the matrix has to be
// global. The last one installed serves all compounds.
const LayerMatrix* gChildPairLayers = nullptr;

const ColliderRecord* AsCollider(const btCollisionObject& object) {
  return object.getUserIndex() == kColliderTag ? static_cast<const ColliderRecord*>(object.getUserPointer())
                                               : nullptr;
}

const BodyRecord* AsBody(const btCollisionObject& object) {
  return object.getUserIndex() == kBodyTag ? static_cast<const BodyRecord*>(object.getUserPointer()) : nullptr;
}

bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
  auto* ra = static_cast<const ColliderRecord*>(a->getUserPointer());
  auto* rb = static_cast<const ColliderRecord*>(b->getUserPointer());
  // Shapes without a record are let through, as no rule here can judge them.
  if (!ra || !rb || !gChildPairLayers) return true;
  return CollidersMayTouch(*gChildPairLayers, *ra, *rb);
}

bool BodyMayMeetCollider(const BodyRecord& body, const ColliderRecord& collider) {
  if (collider.body == &body) return false;
  // Triggers only report, so it does not matter whether either side can move.
  if (collider.trigger) return true;
  // Solid against solid: a static collider only stops a dynamic body.
  if (collider.Static()) return !body.Kinematic();
  return !(body.Kinematic() && collider.body->Kinematic());
}

}  // namespace

bool MayPair(const btCollisionObject& a, const btCollisionObject& b) {
  const ColliderRecord* ca = AsCollider(a);
  const ColliderRecord* cb = AsCollider(b);
  // An object that is not a lone collider has no record here and is kept for the later tests.
  return !(ca && cb && ca->Static() && cb->Static());
}

bool ObjectsMayCollide(const LayerMatrix& layers, const btCollisionObject& a, const btCollisionObject& b) {
  const ColliderRecord* ca = AsCollider(a);
  const ColliderRecord* cb = AsCollider(b);
  if (ca && cb) return CollidersMayTouch(layers, *ca, *cb);
  const BodyRecord* ba = AsBody(a);
  const BodyRecord* bb = AsBody(b);
  if (ba && cb) return BodyMayMeetCollider(*ba, *cb);
  if (bb && ca) return BodyMayMeetCollider(*bb, *ca);
  if (ba && bb) return ba != bb && !(ba->Kinematic() && bb->Kinematic());
  return false;
}

bool CollidersMayTouch(const LayerMatrix& layers, const ColliderRecord& a, const ColliderRecord& b) {
  if (&a == &b || !a.Registered() || !b.Registered()) return false;
  // This comes before the trigger test, so a static trigger does not notice a static collider.
  if (a.Static() && b.Static()) return false;
  if (a.body && a.body == b.body) return false;
  if (!layers.Collide(a.Layer(), b.Layer())) return false;
  // From here on a solid pair needs at least one dynamic body, while a trigger is also met by a
  // kinematic one.
  if (a.trigger || b.trigger) return true;
  bool aMoves = a.body && !a.body->Kinematic();
  bool bMoves = b.body && !b.body->Kinematic();
  return aMoves || bMoves;
}

// Null removes both callbacks along with the matrix.
void InstallChildPairFilter(const LayerMatrix* layers) {
  gChildPairLayers = layers;
  gCompoundChildShapePairCallback = layers ? &ChildPairAllowed : nullptr;
  gCompoundCompoundChildShapePairCallback = layers ? &ChildPairAllowed : nullptr;
}

}  // namespace engine::physics
