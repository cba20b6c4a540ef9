#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PairRules.h"

namespace engine::physics {

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return ObjectsMayCollide(layers_, *a, *b);
}

namespace {

// The stage lists of the tree broadphase: doubly linked through links[0] (previous) and links[1].
void StageRemove(btDbvtProxy* item, btDbvtProxy*& list) {
  if (item->links[0]) {
    item->links[0]->links[1] = item->links[1];
  } else {
    list = item->links[1];
  }
  if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

void StageAppend(btDbvtProxy* item, btDbvtProxy*& list) {
  item->links[0] = nullptr;
  item->links[1] = list;
  if (list) list->links[0] = item;
  list = item;
}

bool IsStaticCollider(const btBroadphaseProxy* proxy) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object && object->getUserIndex() == kColliderTag &&
         static_cast<const ColliderRecord*>(object->getUserPointer())->Static();
}

struct PairWithMovers final : btDbvt::ICollide {
  PairWithMovers(btDbvtProxy* moved, btOverlappingPairCache* pairs) : proxy(moved), cache(pairs) {}
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btDbvtProxy*>(leaf->data);
    if (other != proxy) cache->addOverlappingPair(proxy, other);
  }
  btDbvtProxy* proxy;
  btOverlappingPairCache* cache;
};

}  // namespace

void TrackBroadphase::setAabb(btBroadphaseProxy* absolute, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
  if (!IsStaticCollider(absolute)) {
    btDbvtBroadphase::setAabb(absolute, aabbMin, aabbMax, dispatcher);
    return;
  }
  auto* proxy = static_cast<btDbvtProxy*>(absolute);
  ATTRIBUTE_ALIGNED16(btDbvtVolume) volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  if (proxy->stage == STAGECOUNT) {
    // The leaf is kept a little larger, stretched along the motion, so most steps change nothing.
    btVector3 motion = (aabbMin - proxy->m_aabbMin) * btScalar(2);
    m_sets[1].update(proxy->leaf, volume, motion, btScalar(0.05f));
  } else {
    // New proxies start among the moving ones; a static collider moves to the fixed tree at once.
    m_sets[0].remove(proxy->leaf);
    StageRemove(proxy, m_stageRoots[proxy->stage]);
    proxy->leaf = m_sets[1].insert(volume, proxy);
    proxy->stage = STAGECOUNT;
    StageAppend(proxy, m_stageRoots[STAGECOUNT]);
  }
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  PairWithMovers search(proxy, m_paircache);
  m_sets[0].collideTV(m_sets[0].m_root, volume, search);
  // Pairs that no longer overlap are dropped by the tree's own clean-up pass.
  m_needcleanup = true;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  return objectA && objectB && MayPair(*objectA, *objectB);
}

WorldState::WorldState(const LayerMatrix& layerMatrix)
    : layers(layerMatrix),
      dispatcher(&configuration, layerMatrix),
      world(&dispatcher, &broadphase, &solver, &configuration) {
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Static colliders are many and we move them ourselves; only bodies need the world's AABB pass.
  world.setForceUpdateAllAabbs(false);
  world.setGravity(btVector3(0, -9.81f, 0));
  // Push overlapping bodies apart without adding to their velocity: the game reads velocities.
  world.getSolverInfo().m_splitImpulse = 1;
  world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  InstallChildPairFilter(&layers);
  allColliders.reserve(1024);
  colliders.reserve(1024);
  allBodies.reserve(16);
  bodies.reserve(16);
  flippedPoints.reserve(64);
}

WorldState::~WorldState() { InstallChildPairFilter(nullptr); }

void WorldState::ResetPairs(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
    world.getPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
}

}  // namespace engine::physics
