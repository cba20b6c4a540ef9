#pragma once
// The Bullet world of a PhysicsSystem and the lists of what is registered in it.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine {
class LayerMatrix;
namespace physics {

// Runs contact generation only for the pairs our rules allow.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, const LayerMatrix& layers)
      : btCollisionDispatcher(configuration), layers_(layers) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const LayerMatrix& layers_;
};

// The tree broadphase, with one change for the track: static colliders stay in the tree of fixed
// things when they move, and look only among the moving things (bodies and their triggers) for new
// pairs. The stock tree would move each of them to the moving tree and test it against everything,
// every step, for pairs that two static colliders never form.
class TrackBroadphase final : public btDbvtBroadphase {
 public:
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
};

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct WorldState {
  explicit WorldState(const LayerMatrix& layers);
  ~WorldState();
  WorldState(const WorldState&) = delete;
  WorldState& operator=(const WorldState&) = delete;

  const LayerMatrix& layers;
  btDefaultCollisionConfiguration configuration;
  FilteringDispatcher dispatcher;
  TrackBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  PairFilter filter;

  // Every record that exists, and the registered ones (walked by each sync).
  std::vector<ColliderRecord*> allColliders;
  std::vector<ColliderRecord*> colliders;
  std::vector<BodyRecord*> allBodies;
  std::vector<BodyRecord*> bodies;
  ContactTracker contacts;
  // Flipped copies of a pair's points, for the second side's collision hooks.
  std::vector<ContactPoint> flippedPoints;

  // Drops the cached contacts of an object, so changed rules or shapes take effect on the next step.
  void ResetPairs(btCollisionObject& object);
};

// Adds to or removes from a list whose entries remember their own index.
template <class T>
void AddSlot(std::vector<T*>& list, T* item, int T::*slot) {
  item->*slot = static_cast<int>(list.size());
  list.push_back(item);
}
template <class T>
void RemoveSlot(std::vector<T*>& list, T* item, int T::*slot) {
  int index = item->*slot;
  if (index < 0) return;
  T* last = list.back();
  list[static_cast<size_t>(index)] = last;
  last->*slot = index;
  list.pop_back();
  item->*slot = -1;
}

}  // namespace physics
}  // namespace engine
