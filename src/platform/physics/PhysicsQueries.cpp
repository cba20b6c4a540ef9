// Ray casts and sphere overlaps. The broadphase names the candidates; the exact test runs on each
// collider's world geometry, which also decides that a ray starting inside a collider ignores it.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

using engine::physics::BodyRecord;
using engine::physics::ColliderRecord;

namespace {

// Rays without an end are cut here: far beyond any track the game lays.
constexpr float kQueryReach = 1e5f;

// Shared by the ray and the sphere. A body's colliders are tested one at a time on their own layer
// and enabled state, so one child can be filtered out while its siblings still count.
struct QueryFilter {
  uint32_t layerMask;
  bool hitTriggers;
  bool Accepts(const ColliderRecord& record) const {
    return record.Registered() && (hitTriggers || !record.trigger) && LayerInMask(record.Layer(), layerMask) &&
           record.collider->IsActiveAndEnabled();
  }
};

// Calls visit for every collider a broadphase proxy stands for (a body stands for its solid colliders).
template <class Visit>
void ForEachCollider(const btBroadphaseProxy* proxy, Visit&& visit) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!object) return;
  if (object->getUserIndex() == engine::physics::kColliderTag) {
    visit(*static_cast<ColliderRecord*>(object->getUserPointer()));
  } else if (object->getUserIndex() == engine::physics::kBodyTag) {
    // The children list holds solid colliders; a trigger that follows a body has a world object of
    // its own and arrives through the branch above, so one query does not visit it twice.
    for (ColliderRecord* child : static_cast<BodyRecord*>(object->getUserPointer())->children) visit(*child);
  }
}

// Keeps the nearest hit while the broadphase feeds it candidates in no useful order. best starts
// at the full reach and drops to the distance of each hit taken, so it serves as both the limit
// for the next test and the final result.
struct NearestRayHit final : btBroadphaseRayCallback {
  NearestRayHit(const Vector3& from, const Vector3& unit, float reach, QueryFilter f)
      : origin(from), direction(unit), best(reach), filter(f) {
    for (int i = 0; i < 3; ++i) {
      // The broadphase tests boxes with these inverses and signs. A zero component gets a huge
      // inverse in place of a division by zero: unit (0, 0, -1) gives inverses (large, large, -1)
      // and signs (0, 0, 1).
      m_rayDirectionInverse[i] = unit[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / unit[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The direction has length one, so this limit along the ray is a plain world distance.
    m_lambda_max = reach;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    ForEachCollider(proxy, [this](ColliderRecord& record) {
      if (!filter.Accepts(record)) return;
      float distance;
      Vector3 normalHere;
      if (!engine::physics::RayHitsGeometry(record.geometry, origin, direction, best, distance, normalHere)) return;
      // Equal distances go to the older collider, so the answer does not depend on tree order.
      if (found && distance == best && record.collider->InstanceId() > found->collider->InstanceId()) return;
      // On a tie the lower id wins: with id 12 held at distance 5, id 7 also at 5 replaces it,
      // while id 20 is turned away above.
      best = distance;
      normal = normalHere;
      found = &record;
    });
    return true;
  }
  Vector3 origin, direction;
  float best;
  QueryFilter filter;
  Vector3 normal{0, 0, 0};
  ColliderRecord* found = nullptr;
};

// The broadphase matches the box around the sphere, which is larger than the sphere. For radius 1
// at the origin a tiny collider at (0.9, 0.9, 0.9) is a candidate, but lies about 1.56 away and
// fails the exact test.
struct SphereOverlap final : btBroadphaseAabbCallback {
  SphereOverlap(const Vector3& c, float r, QueryFilter f, std::vector<Collider*>& list)
      : center(c), radius(r), filter(f), out(list) {}
  bool process(const btBroadphaseProxy* proxy) override {
    ForEachCollider(proxy, [this](ColliderRecord& record) {
      if (filter.Accepts(record) && engine::physics::SphereTouchesGeometry(record.geometry, center, radius))
        out.push_back(record.collider);
    });
    return true;
  }
  Vector3 center;
  float radius;
  QueryFilter filter;
  std::vector<Collider*>& out;
};

}  // namespace

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                            uint32_t layerMask, QueryTriggers triggers) {
  float length = glm::length(direction);
  // Written as negations so that NaN is refused too. The length check must come before the
  // division below, and hit is left untouched on every false return.
  if (!(length > 1e-12f) || !(maxDistance > 0)) return false;
  // Brings in moves and setting changes made since the last step, so the ray meets the colliders
  // where they are now.
  SyncTransforms();
  Vector3 unit = direction / length;
  // An infinite maxDistance becomes kQueryReach, which keeps the end point passed to the
  // broadphase finite.
  float reach = std::min(maxDistance, kQueryReach);
  QueryFilter filter{layerMask, triggers == QueryTriggers::UseGlobal ? queriesHitTriggers_
                                                                     : triggers == QueryTriggers::Collide};
  NearestRayHit search(origin, unit, reach, filter);
  state_->broadphase.rayTest(engine::physics::ToBt(origin), engine::physics::ToBt(origin + unit * reach), search);
  if (!search.found) return false;
  Collider& collider = *search.found->collider;
  hit.distance = search.best;
  // The distance is in world units whatever the length of direction: direction (0, 0, 4) with a
  // hit at 3 gives origin plus (0, 0, 3).
  hit.point = origin + unit * search.best;
  hit.normal = search.normal;
  hit.collider = &collider;
  hit.gameObject = &collider.Owner();
  hit.rigidbody = collider.AttachedRigidBody();
  return true;
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                            QueryTriggers triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

size_t PhysicsSystem::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                                    uint32_t layerMask, QueryTriggers triggers) {
  // Cleared before the radius check, so a negative or NaN radius leaves an empty list and not the
  // results of an earlier call. A radius of zero is accepted and tests a point.
  out.clear();
  if (!(radius >= 0)) return 0;
  SyncTransforms();
  QueryFilter filter{layerMask, triggers == QueryTriggers::UseGlobal ? queriesHitTriggers_
                                                                     : triggers == QueryTriggers::Collide};
  SphereOverlap search(center, radius, filter, out);
  state_->broadphase.aabbTest(engine::physics::ToBt(center - Vector3(radius)), engine::physics::ToBt(center + Vector3(radius)),
                              search);
  // Oldest first, whatever order the tree met them in.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->InstanceId() < b->InstanceId(); });
  return out.size();
}

}  // namespace engine
