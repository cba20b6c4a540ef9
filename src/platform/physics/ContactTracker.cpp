/*
 * Turns Bullet's manifolds after a step into one PairState per touching pair of colliders, and the
 * difference from the step before into events. Collect sorts the raw contacts by the two instance
 * ids, groups them into next_, carries over pairs that have just gone missing, then merges next_
 * against contacts_ and swaps the two. The merge works only because contacts_ stays sorted between
 * steps. Pairs index into points_, which the next Collect clears, so pending events have to be
 * delivered before it runs. DropCollider adds exits outside Collect.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PairRules.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine::physics {

namespace {

// A collider's own object leads straight to its record. A body stands for a whole compound, so the
// contact's child index picks the collider; an index outside the compound gives null and Collect
// skips the manifold.
ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kColliderTag) return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyTag) return nullptr;
  auto* body = static_cast<BodyRecord*>(object->getUserPointer());
  if (childIndex < 0 || childIndex >= body->compound.getNumChildShapes()) return nullptr;
  return static_cast<ColliderRecord*>(body->compound.getChildShape(childIndex)->getUserPointer());
}

Vector3 VelocityOf(const ColliderRecord& record) {
  return record.body ? FromBt(record.body->body.getLinearVelocity()) : Vector3(0, 0, 0);
}

// Orders by the first id, then the second: (3, 9) comes before (4, 1). Sorting and merging must
// use the same order.
bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

// With 1, a pair that touches in step 10 and is missing in 11 is carried without an event. Missing
// again in 12, it exits; found again in 12, it gets a stay and no second enter.
constexpr uint8_t kGraceSteps = 1;

}  // namespace

ContactTracker::ContactTracker() {
  raw_.reserve(128);
  contacts_.reserve(128);
  next_.reserve(128);
  points_.reserve(512);
  pending_.reserve(256);
}

// Copies the ids beside the references, so an exit can still name both sides after the objects are
// gone. The point range is left to Collect.
void ContactTracker::FillPair(PairState& pair, const RawContact& raw) const {
  pair.idA = raw.idA;
  pair.idB = raw.idB;
  pair.colliderA = raw.a->collider;
  pair.colliderB = raw.b->collider;
  GameObject& ownerA = raw.a->collider->EventOwner();
  GameObject& ownerB = raw.b->collider->EventOwner();
  pair.ownerA = &ownerA;
  pair.ownerB = &ownerB;
  pair.ownerIdA = ownerA.InstanceId();
  pair.ownerIdB = ownerB.InstanceId();
  pair.bodyA = raw.a->body ? raw.a->body->component : nullptr;
  pair.bodyB = raw.b->body ? raw.b->body->component : nullptr;
  pair.velocityA = VelocityOf(*raw.a);
  pair.velocityB = VelocityOf(*raw.b);
  pair.trigger = raw.a->trigger || raw.b->trigger;
}

void ContactTracker::Collect(btDispatcher& dispatcher, const LayerMatrix& layers) {
  raw_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    const btManifoldPoint& first = manifold->getContactPoint(0);
    ColliderRecord* r0 = Resolve(manifold->getBody0(), first.m_index0);
    ColliderRecord* r1 = Resolve(manifold->getBody1(), first.m_index1);
    // A pair the rules now refuse may still hold the points of an earlier step.
    if (!r0 || !r1 || !CollidersMayTouch(layers, *r0, *r1)) continue;
    uint64_t id0 = r0->collider->InstanceId();
    uint64_t id1 = r1->collider->InstanceId();
    // The lower id goes first, so a pair keeps its key whichever way round Bullet lists it: ids 7
    // and 4 are stored as (4, 7) with swapped set.
    if (id0 < id1) {
      raw_.push_back({id0, id1, manifold, false, r0, r1});
    } else {
      raw_.push_back({id1, id0, manifold, true, r1, r0});
    }
  }
  std::sort(raw_.begin(), raw_.end(),
            [](const RawContact& x, const RawContact& y) { return KeyLess(x.idA, x.idB, y.idA, y.idB); });

  next_.clear();
  points_.clear();
  for (size_t i = 0; i < raw_.size();) {
    PairState& pair = next_.emplace_back();
    FillPair(pair, raw_[i]);
    pair.firstPoint = static_cast<uint32_t>(points_.size());
    // Manifolds with the same key are neighbours after the sort. They become one pair whose points
    // lie in one unbroken range.
    for (; i < raw_.size() && raw_[i].idA == pair.idA && raw_[i].idB == pair.idB; ++i) {
      const RawContact& raw = raw_[i];
      for (int p = 0; p < raw.manifold->getNumContacts(); ++p) {
        const btManifoldPoint& point = raw.manifold->getContactPoint(p);
        ContactPoint& out = points_.emplace_back();
        out.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
        // Bullet's normal points from the second body towards the first.
        Vector3 normal = FromBt(point.m_normalWorldOnB);
        out.normal = raw.swapped ? -normal : normal;
        out.separation = point.getDistance();
        out.thisCollider = raw.a->collider;
        out.otherCollider = raw.b->collider;
      }
    }
    pair.pointCount = static_cast<uint32_t>(points_.size()) - pair.firstPoint;
  }

  // Pairs missing for the first time are carried over quietly.
  const size_t found = next_.size();
  // Carried pairs are appended behind the first found entries, so j searches only the part that is
  // already sorted.
  for (size_t i = 0, j = 0; i < contacts_.size(); ++i) {
    while (j < found && KeyLess(next_[j].idA, next_[j].idB, contacts_[i].idA, contacts_[i].idB)) ++j;
    bool present = j < found && next_[j].idA == contacts_[i].idA && next_[j].idB == contacts_[i].idB;
    if (present || contacts_[i].missed >= kGraceSteps) continue;
    PairState& carried = next_.emplace_back(contacts_[i]);
    ++carried.missed;
    // The old range pointed into the points of the last step, which have been cleared.
    carried.pointCount = 0;
  }
  if (next_.size() != found)
    std::sort(next_.begin(), next_.end(),
              [](const PairState& x, const PairState& y) { return KeyLess(x.idA, x.idB, y.idA, y.idB); });

  // Both lists are sorted by key: one merge walk per kind keeps the delivery order simple.
  auto walk = [this](ContactEventKind kind) {
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < next_.size()) {
      // When neither flag is set, the key is in both lists and the pair goes on.
      bool takeOld = j == next_.size() ||
                     (i < contacts_.size() && KeyLess(contacts_[i].idA, contacts_[i].idB, next_[j].idA, next_[j].idB));
      bool takeNew = i == contacts_.size() ||
                     (j < next_.size() && KeyLess(next_[j].idA, next_[j].idB, contacts_[i].idA, contacts_[i].idB));
      if (takeOld) {
        if (kind == ContactEventKind::Exit) {
          ContactEvent& event = pending_.emplace_back();
          event.kind = kind;
          event.pair = contacts_[i];
          event.pair.pointCount = 0;
        }
        ++i;
      } else if (takeNew) {
        if (kind == ContactEventKind::Enter) pending_.push_back({kind, next_[j]});
        ++j;
      } else {
        // A carried pair is in both lists too, but it has no contact to report in this step.
        if (kind == ContactEventKind::Stay && next_[j].missed == 0) pending_.push_back({kind, next_[j]});
        ++i;
        ++j;
      }
    }
  };
  walk(ContactEventKind::Enter);
  walk(ContactEventKind::Stay);
  walk(ContactEventKind::Exit);
  contacts_.swap(next_);
}

void ContactTracker::DropCollider(uint64_t colliderId) {
  auto ends = [colliderId](const PairState& pair) { return pair.idA == colliderId || pair.idB == colliderId; };
  for (const PairState& pair : contacts_) {
    if (!ends(pair)) continue;
    ContactEvent& event = pending_.emplace_back();
    event.kind = ContactEventKind::Exit;
    event.pair = pair;
    event.pair.pointCount = 0;
  }
  // Removing the pairs here keeps the next Collect from reporting a second exit. The rest stay in
  // sorted order.
  std::erase_if(contacts_, ends);
}

void ContactTracker::Clear() {
  raw_.clear();
  contacts_.clear();
  next_.clear();
  points_.clear();
  pending_.clear();
}

}  // namespace engine::physics
