/*
 * Keeps a Bullet world and the game's transforms in agreement, in both directions. Before a step
 * or a query, changed transforms and settings are pushed into Bullet; after a step, the poses of
 * the simulated bodies are written back and contact events go out. Version counters decide what
 * has changed, so code here that writes a transform must record the settled version afterwards. A
 * collider joins the nearest registered body on its own object or an ancestor: a solid one becomes
 * a child of that body's compound, while triggers and colliders without a body get a world object
 * of their own.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

using engine::physics::BodyRecord;
using engine::physics::ColliderRecord;

namespace {

// Reading the world matrix first leaves the transform clean, so any later write to it or to an
// ancestor bumps its version again.
uint64_t SettledVersion(const Transform& transform) {
  transform.LocalToWorld();
  return transform.WorldVersion();
}

bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-5f;
  // Both sides are squared, so the limit is a distance of 1e-5 and no square root is needed.
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
  btQuaternion qa = a.getRotation();
  btQuaternion qb = b.getRotation();
  // A quaternion and its negation are the same rotation, so a dot product of -1 must count as
  // equal just as 1 does.
  return std::abs(std::abs(qa.dot(qb)) - 1) < kTolerance;
}

btTransform PoseOf(const engine::physics::ColliderGeometry& g) {
  return btTransform(engine::physics::ToBt(g.rotation), engine::physics::ToBt(g.center));
}

// The sizes are placeholders; RegisterCollider forces the real ones in before the shape is
// attached. A new kind needs a case here, since EnsureRecord uses the result at once.
std::unique_ptr<btConvexInternalShape> MakeShape(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Box: return std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    case ShapeKind::Sphere: return std::make_unique<btSphereShape>(0.5f);
    case ShapeKind::Capsule: return std::make_unique<btCapsuleShape>(0.5f, 1.0f);
  }
  return nullptr;
}

// Sets the Bullet shape to the world-scaled dimensions. Returns whether they changed.
bool ApplyDimensions(ColliderRecord& record, const engine::physics::ColliderGeometry& g, bool force) {
  constexpr float kSmallest = 1e-4f;
  // The comparison is with the geometry of the last sync, so callers must run this before they
  // store g in the record. Registration passes force because the shape may still have its
  // placeholder size.
  const engine::physics::ColliderGeometry& old = record.geometry;
  switch (g.kind) {
    case ShapeKind::Box: {
      if (!force && g.halfExtents == old.halfExtents) return false;
      btVector3 half = engine::physics::ToBt(glm::max(g.halfExtents, Vector3(kSmallest)));
      auto* box = static_cast<btBoxShape*>(record.shape.get());
      // Thin boxes need a thinner margin, or the margin would eat the box.
      box->setMargin(std::min(btScalar(0.04f), half[half.minAxis()] * btScalar(0.1f)));
      // The implicit dimensions exclude the margin, so the margin has to be set first. Half
      // extents (1, 0.1, 2) give a margin of 0.01 and a core of (0.99, 0.09, 1.99), which add up
      // to the full size again.
      box->setImplicitShapeDimensions(half - btVector3(box->getMargin(), box->getMargin(), box->getMargin()));
      return true;
    }
    case ShapeKind::Sphere: {
      if (!force && g.radius == old.radius) return false;
      static_cast<btSphereShape*>(record.shape.get())->setUnscaledRadius(std::max(g.radius, kSmallest));
      return true;
    }
    case ShapeKind::Capsule: {
      if (!force && g.radius == old.radius && g.halfSegment == old.halfSegment && g.axis == old.axis) return false;
      auto* capsule = static_cast<btCapsuleShape*>(record.shape.get());
      void* user = capsule->getUserPointer();
      btScalar radius = std::max(g.radius, kSmallest);
      // Bullet's capsule height is the distance between the cap centres, without the caps:
      // halfSegment 0.5 and radius 0.5 give height 1 and a total length of 2.
      btScalar height = g.halfSegment * 2;
      // Same class, so a plain assignment re-dimensions it in place (the compound keeps its pointer).
      if (g.axis == 0) {
        *capsule = btCapsuleShapeX(radius, height);
      } else if (g.axis == 2) {
        *capsule = btCapsuleShapeZ(radius, height);
      } else {
        *capsule = btCapsuleShape(radius, height);
      }
      // The assignment above also overwrote the user pointer, which leads from the shape back to
      // its record.
      capsule->setUserPointer(user);
      return true;
    }
  }
  return false;
}

// The collider's placement now; a transform with NaN or infinity keeps the last good placement (far
// away for a collider that never had one) and is reported once.
engine::physics::ColliderGeometry SafeGeometry(ColliderRecord& record, const Collider& collider, const Transform& transform,
                                       bool fresh) {
  engine::physics::ColliderGeometry g = engine::physics::ComputeGeometry(collider.Shape(), transform);
  if (engine::physics::GeometryIsFinite(g)) return g;
  if (!record.warnedBadPose)
    Log::Warningf("%s on %s: transform is not finite; the collider stays where it was", collider.TypeName(),
                  collider.Owner().Path().c_str());
  record.warnedBadPose = true;
  // Handing back the stored geometry makes the later size and pose comparisons find no change, so
  // a bad transform does not disturb the collider.
  if (!fresh) return record.geometry;
  engine::physics::ColliderGeometry parked;
  parked.kind = g.kind;
  parked.center = Vector3(0, -1e5f, 0);
  return parked;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : state_(std::make_unique<engine::physics::WorldState>(layers_)) {
  adoptScratch_.reserve(64);
}

PhysicsSystem::~PhysicsSystem() {
  engine::physics::WorldState& s = *state_;
  // The records embed their Bullet objects, so these must leave the world before the records are
  // deleted. Clearing the back pointers keeps components that outlive the system from reaching
  // into it.
  for (BodyRecord* body : s.allBodies) {
    if (body->inWorld) s.world.removeRigidBody(&body->body);
    if (body->component) {
      body->component->record_ = nullptr;
      body->component->system_ = nullptr;
    }
  }
  for (ColliderRecord* record : s.allColliders) {
    if (record->inWorld) s.world.removeCollisionObject(&record->object);
    if (record->collider) {
      record->collider->record_ = nullptr;
      record->collider->system_ = nullptr;
    }
  }
  // Both lists include records that are not registered at the moment, so disabled components are
  // released as well. state_ goes last because the lists live in it.
  for (ColliderRecord* record : s.allColliders) delete record;
  for (BodyRecord* body : s.allBodies) delete body;
  s.allColliders.clear();
  s.allBodies.clear();
  state_.reset();
}

PhysicsSystem* PhysicsSystem::Current() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

Vector3 PhysicsSystem::Gravity() const { return engine::physics::FromBt(state_->world.getGravity()); }

void PhysicsSystem::SetGravity(const Vector3& gravity) {
  // The world hands it to every body that has not opted out with its own gravity switch.
  state_->world.setGravity(engine::physics::ToBt(gravity));
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) { layers_.SetCollide(a, b, !ignore); }

void PhysicsSystem::IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore) {
  Engine* engine = Engine::TryGet();
  if (!engine) {
    Log::Error("IgnoreLayerCollision by name needs a running engine");
    return;
  }
  const int first = engine->FindLayer(a);
  const int second = engine->FindLayer(b);
  if (first < 0 || second < 0) {
    // An unknown name is logged and changes nothing (not Default's collisions).
    if (first < 0) engine->LayerIndex(a);
    if (second < 0) engine->LayerIndex(b);
    return;
  }
  IgnoreLayerCollision(first, second, ignore);
}

size_t PhysicsSystem::ColliderCount() const { return state_->colliders.size(); }
size_t PhysicsSystem::BodyCount() const { return state_->bodies.size(); }
size_t PhysicsSystem::ContactCount() const { return state_->contacts.Count(); }

// ---------------------------------------------------------------- the step

void PhysicsSystem::PhysicsStep(Engine& engine, float dt) {
  // Zero, negative and NaN time steps do nothing, not even adoption.
  if (!(dt > 0)) return;
  // Runs on the first real step and picks up components that were enabled without being registered
  // here.
  if (!adopted_) AdoptExisting(engine);
  // Makes the counter differ from the last synced value, so the early exit in SyncTransforms fails
  // and each step looks at all registered bodies and colliders.
  ++registrations_;
  SyncTransforms();
  engine::physics::WorldState& s = *state_;
  // Things that move stay in the broadphase's moving tree even on steps they stand still, where
  // the static colliders that move into them look for them.
  for (BodyRecord* body : s.bodies) {
    // Taken after the sync, so a jump written by the game is not part of the motion of this step.
    body->stepStartPose = body->body.getWorldTransform();
    if (body->inWorld) s.world.updateSingleAabb(&body->body);
    for (ColliderRecord* trigger : body->triggers)
      if (trigger->inWorld) s.world.updateSingleAabb(&trigger->object);
  }
  // With zero substeps allowed, Bullet advances exactly once by dt and carries no leftover time
  // into the next call.
  s.world.stepSimulation(dt, 0, dt);
  // The order matters from here: the write-back reads the body poses, so the sweep must be
  // finished, and events come last so that handlers see the transforms and contacts of this step.
  SweepFastBodies();
  WriteBackBodies();
  s.contacts.Collect(s.dispatcher, layers_);
  DeliverEvents();
}

void PhysicsSystem::AdoptExisting(Engine& engine) {
  adopted_ = true;
  std::vector<RigidBody*> bodies;
  std::vector<Collider*> colliders;
  for (const auto& root : engine.Roots()) {
    root->GetComponentsInChildren(bodies);
    root->GetComponentsInChildren(colliders);
  }
  // Bodies go first because NearestBody accepts registered bodies only; the colliders that follow
  // can then attach to them directly.
  for (RigidBody* body : bodies)
    if (!body->system_ && body->IsActiveAndEnabled()) RegisterBody(*body);
  for (Collider* collider : colliders)
    if (!collider->system_ && collider->IsActiveAndEnabled()) RegisterCollider(*collider);
}

void PhysicsSystem::SyncTransforms() {
  // Makes repeated queries cheap: when no transform, collider setting or registration has changed
  // since the last sync, nothing is scanned.
  if (Transform::LatestWorldVersion() == syncedWorldVersion_ && Collider::SettingsChanges() == syncedSettingsChanges_ &&
      registrations_ == syncedRegistrations_)
    return;
  engine::physics::WorldState& s = *state_;
  for (size_t i = 0; i < s.bodies.size(); ++i) SyncBody(*s.bodies[i]);
  // A collider whose trigger flag changed joins again at the end of the list, and the last one takes
  // its place: look at the same place once more then.
  for (size_t i = 0; i < s.colliders.size();) {
    ColliderRecord* record = s.colliders[i];
    SyncCollider(*record);
    // With the list A, B, C and a changed flag on A, the list becomes C, B, A. Place 0 now holds
    // C, so the index stays and C is synced next. When the changed collider was already last, it
    // returns to the same place and the loop moves on.
    if (i < s.colliders.size() && s.colliders[i] == record) ++i;
  }
  // The counters are read after the loops because joining afresh inside them raises
  // registrations_; earlier values would make the next call scan everything again.
  syncedWorldVersion_ = Transform::LatestWorldVersion();
  syncedSettingsChanges_ = Collider::SettingsChanges();
  syncedRegistrations_ = registrations_;
}

void PhysicsSystem::SyncBody(BodyRecord& record) {
  Transform& transform = record.component->GetTransform();
  // The step's own write-back records its version, so a difference here means something else
  // touched the transform or an ancestor.
  if (transform.WorldVersion() == record.syncedVersion) return;
  Vector3 position = transform.Position();
  // One NaN or infinity makes the whole sum non-finite, and opposite infinities add up to NaN, so
  // a single test covers three components.
  if (!std::isfinite(position.x + position.y + position.z)) {
    if (!record.warnedBadPose)
      Log::Warningf("RigidBody on %s: position is not finite; the body stays where it was",
                    record.component->Owner().Path().c_str());
    record.warnedBadPose = true;
    // Remembering the bad version skips this transform until it is written again.
    record.syncedVersion = SettledVersion(transform);
    return;
  }
  btTransform pose = record.BodyPoseFor(engine::physics::ObjectPose(transform));
  // A version can change without a real move, for example when only the scale was written. The
  // tolerance keeps such changes and rounding from waking a sleeping body.
  if (!SamePose(pose, record.body.getWorldTransform())) {
    // A write by the game: the body jumps there and keeps its velocity. A kinematic body keeps its
    // previous pose as the interpolation pose, so the world derives its velocity from the move.
    record.body.setWorldTransform(pose);
    if (!record.Kinematic()) {
      record.body.setInterpolationWorldTransform(pose);
      record.body.activate(true);
    }
    if (record.inWorld) state_->world.updateSingleAabb(&record.body);
  }
  record.syncedVersion = SettledVersion(transform);
}

void PhysicsSystem::SyncCollider(ColliderRecord& record) {
  Collider& collider = *record.collider;
  const Transform& transform = collider.GetTransform();
  bool settingsChanged = collider.SettingsVersion() != record.settingsVersion;
  if (!settingsChanged && transform.WorldVersion() == record.syncedVersion) return;
  if (settingsChanged && collider.IsTrigger() != record.trigger) {
    // A trigger lives apart from its body's compound: simplest to join the world afresh.
    UnregisterCollider(collider);
    // The record survives the unregistering, and registration reads the flag, settings version,
    // geometry and nearest body again, so nothing else has to be synced here.
    RegisterCollider(collider);
    return;
  }
  record.settingsVersion = collider.SettingsVersion();
  // The search for a body walks up the hierarchy, so it is repeated only when the direct parent
  // differs from the one last seen.
  if (collider.Owner().Parent() != record.syncedParent) {
    record.syncedParent = collider.Owner().Parent();
    BodyRecord* body = NearestBody(collider);
    if (body != record.body) {
      // Detach works on the old body and must come first. The new geometry must be stored before
      // Attach, which derives the child pose or world pose from it.
      Detach(record);
      engine::physics::ColliderGeometry g = SafeGeometry(record, collider, transform, false);
      ApplyDimensions(record, g, false);
      record.geometry = g;
      Attach(record, body);
      record.syncedVersion = SettledVersion(transform);
      return;
    }
  }
  // NaN would poison the broadphase tree.
  engine::physics::ColliderGeometry g = SafeGeometry(record, collider, transform, false);
  bool resized = ApplyDimensions(record, g, false);
  record.geometry = g;
  if (record.CompoundChild()) {
    BodyRecord& body = *record.body;
    // The collider's pose as seen from the body's object: object at (10, 0, 0) and collider at
    // (12, 0, 0), both unrotated, give (2, 0, 0). When both move together this stays the same, and
    // the costly refresh with its new mass is skipped.
    btTransform relative = engine::physics::ObjectPose(body.component->GetTransform()).inverse() * PoseOf(g);
    if (resized || !SamePose(relative, record.childPose)) {
      record.childPose = relative;
      RefreshBodyFrame(body);
    }
  } else if (record.inWorld) {
    // Triggers that belong to a body also come through here: they follow it by their own
    // transform, not through the compound.
    record.object.setWorldTransform(PoseOf(g));
    state_->world.updateSingleAabb(&record.object);
  }
  record.syncedVersion = SettledVersion(transform);
}

void PhysicsSystem::WriteBackBodies() {
  engine::physics::WorldState& s = *state_;
  for (BodyRecord* record : s.bodies) {
    // The game moves kinematic bodies, so their transforms are not overwritten.
    if (!record->inWorld || record->Kinematic()) continue;
    // Undoes the centre offset: a body frame at (5, 3, 0) with offset (0, 1, 0) and no rotation
    // puts the object at (5, 2, 0).
    btTransform pose = record->ObjectPoseFor(record->body.getWorldTransform());
    Vector3 position = engine::physics::FromBt(pose.getOrigin());
    record->previousPosition = record->stepPosition;
    record->stepPosition = position;
    Transform& transform = record->component->GetTransform();
    bool moved = false;
    // An unchanged position is not written, so a resting body does not raise the transform's
    // version and cause more syncing.
    if (position != transform.Position()) {
      transform.SetPosition(position);
      moved = true;
    }
    if (!record->component->FreezeRotation()) {
      Quaternion rotation = engine::physics::FromBt(pose.getRotation());
      // The outer absolute value measures the distance from 1, the inner one accepts either sign
      // of the quaternion. Smaller turns than this are left out of the transform.
      if (std::abs(std::abs(glm::dot(rotation, transform.Rotation())) - 1) > 1e-6f) {
        transform.SetRotation(rotation);
        moved = true;
      }
    }
    // Queries between steps look the body up by its box in the broadphase.
    if (moved) s.world.updateSingleAabb(&record->body);
    // Marks the writes above as known, so the next SyncBody does not take them for a move made by
    // the game.
    record->syncedVersion = SettledVersion(transform);
  }
}

// ---------------------------------------------------------------- registration

BodyRecord* PhysicsSystem::NearestBody(const Collider& collider) const {
  // The collider's own object is looked at first, then its ancestors. Bodies that are not
  // registered are passed over, so a collider may end up with a body further up, or with none and
  // count as static.
  for (const GameObject* object = &collider.Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* body = dynamic_cast<RigidBody*>(component.get());
      if (body && body->system_ == this && body->record_ && body->record_->Registered()) return body->record_;
    }
  }
  return nullptr;
}

// Creates the record on first use and keeps it until ReleaseCollider, however often the collider
// is registered and unregistered. Bullet's user pointers refer to it, so its address must not
// change; hence the separate heap allocation.
ColliderRecord& PhysicsSystem::EnsureRecord(Collider& collider) {
  if (collider.record_) return *collider.record_;
  auto* record = new ColliderRecord;
  record->collider = &collider;
  record->shape = MakeShape(collider.Shape().kind);
  record->shape->setUserPointer(record);
  record->object.setUserPointer(record);
  record->object.setUserIndex(engine::physics::kColliderTag);
  record->object.setCollisionShape(record->shape.get());
  engine::physics::AddSlot(state_->allColliders, record, &ColliderRecord::allSlot);
  collider.record_ = record;
  collider.system_ = this;
  return *record;
}

void PhysicsSystem::PrepareColliders(GameObject& root) {
  std::vector<Collider*> colliders;
  root.GetComponentsInChildren(colliders, true);
  // Only the records and shapes are made here. The colliders stay out of the world until
  // RegisterCollider, which then finds the allocation already done.
  for (Collider* collider : colliders) EnsureRecord(*collider);
}

void PhysicsSystem::RegisterCollider(Collider& collider) {
  engine::physics::WorldState& s = *state_;
  ColliderRecord* record = &EnsureRecord(collider);
  // A second registration is harmless and leaves the counter alone.
  if (record->Registered()) return;
  ++registrations_;
  engine::physics::AddSlot(s.colliders, record, &ColliderRecord::activeSlot);
  record->trigger = collider.IsTrigger();
  record->settingsVersion = collider.SettingsVersion();
  record->syncedParent = collider.Owner().Parent();
  const Transform& transform = collider.GetTransform();
  engine::physics::ColliderGeometry g = SafeGeometry(*record, collider, transform, true);
  ApplyDimensions(*record, g, true);
  record->geometry = g;
  // Attach reads the trigger flag, the stored geometry and the sized shape, so all three must be
  // in place by now.
  Attach(*record, NearestBody(collider));
  record->syncedVersion = SettledVersion(transform);
}

void PhysicsSystem::UnregisterCollider(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (!record || !record->Registered()) return;
  ++registrations_;
  // Contacts are dropped by instance id while the collider is still attached. The record itself
  // stays in allColliders, ready for the next registration.
  state_->contacts.DropCollider(collider.InstanceId());
  Detach(*record);
  engine::physics::RemoveSlot(state_->colliders, record, &ColliderRecord::activeSlot);
}

void PhysicsSystem::ReleaseCollider(Collider& collider) {
  ColliderRecord* record = collider.record_;
  if (!record) return;
  // Must come before the delete: it finds the record through the collider and takes the shape out
  // of the world or the compound while it still exists.
  UnregisterCollider(collider);
  engine::physics::RemoveSlot(state_->allColliders, record, &ColliderRecord::allSlot);
  delete record;
  collider.record_ = nullptr;
  collider.system_ = nullptr;
}

void PhysicsSystem::AddStandalone(ColliderRecord& record) {
  // The same object may have been static before and follow a body now, so the old kind is cleared
  // before the new one is set.
  int flags = record.object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= record.Static() ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  // Overlaps are still detected, but the solver does not push anything apart.
  if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  record.object.setCollisionFlags(flags);
  record.object.setWorldTransform(PoseOf(record.geometry));
  state_->world.addCollisionObject(&record.object);
  // Not "active": the world then leaves its box alone, and we update it only when it moves.
  record.object.forceActivationState(ISLAND_SLEEPING);
  record.inWorld = true;
}

void PhysicsSystem::RemoveStandalone(ColliderRecord& record) {
  // Solid children of a body have no world object of their own, so Detach can call this for any
  // record.
  if (!record.inWorld) return;
  state_->world.removeCollisionObject(&record.object);
  record.inWorld = false;
}

void PhysicsSystem::Attach(ColliderRecord& record, BodyRecord* body) {
  record.body = body;
  record.childIndex = -1;
  // The record must be detached beforehand, since its old body and index have just been
  // overwritten without any cleanup.
  if (!body || record.trigger) {
    if (body) body->triggers.push_back(&record);
    AddStandalone(record);
    return;
  }
  // The count before adding is the index the new child gets. The compound and children must stay
  // in the same order, so that children[childIndex] is this record.
  record.childIndex = body->compound.getNumChildShapes();
  record.childPose = engine::physics::ObjectPose(body->component->GetTransform()).inverse() * PoseOf(record.geometry);
  body->compound.addChildShape(record.childPose, record.shape.get());
  body->children.push_back(&record);
  RefreshBodyFrame(*body);
}

void PhysicsSystem::RefreshBodyFrame(BodyRecord& body) {
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 hi = -lo;
  for (ColliderRecord* child : body.children) {
    btVector3 childLo, childHi;
    child->shape->getAabb(child->childPose, childLo, childHi);
    lo.setMin(childLo);
    hi.setMax(childHi);
  }
  // The midpoint of the box around all children: spans of -1 to 1 and 2 to 4 along x give -1 to 4
  // and an offset of 1.5. Without children lo and hi are still inverted, so zero is set
  // explicitly.
  body.centerOffset = body.children.empty() ? btVector3(0, 0, 0) : (lo + hi) * btScalar(0.5);
  btTransform shift(btQuaternion::getIdentity(), -body.centerOffset);
  for (ColliderRecord* child : body.children)
    body.compound.updateChildTransform(child->childIndex, shift * child->childPose, false);
  // The loop passes false to put off the box update, so it is done once here for all children.
  body.compound.recalculateLocalAabb();
  // In the example above the children shifted by -1.5 and the body frame shifts by +1.5, so the
  // colliders keep their place in the world. The pose comes from the object's transform, not from
  // the old body pose.
  btTransform pose = body.BodyPoseFor(engine::physics::ObjectPose(body.component->GetTransform()));
  body.body.setWorldTransform(pose);
  body.body.setInterpolationWorldTransform(pose);
  RebuildBodyMass(body);
  if (body.inWorld) {
    state_->world.updateSingleAabb(&body.body);
    state_->ResetPairs(body.body);
  }
}

void PhysicsSystem::Detach(ColliderRecord& record) {
  RemoveStandalone(record);
  BodyRecord* body = record.body;
  if (body && record.CompoundChild()) {
    int index = record.childIndex;
    // The compound moves its last child into the freed place; mirror that.
    body->compound.removeChildShapeByIndex(index);
    body->compound.recalculateLocalAabb();
    // Removing A from A, B, C leaves C, B, and C takes index 0. If the record is itself the last
    // one, it is copied onto itself and popped, and its index is cleared at the end.
    ColliderRecord* last = body->children.back();
    body->children[static_cast<size_t>(index)] = last;
    last->childIndex = index;
    body->children.pop_back();
    RefreshBodyFrame(*body);
  } else if (body) {
    // Triggers have no index to keep in step with the compound, so a plain erase is enough.
    std::erase(body->triggers, &record);
  }
  record.body = nullptr;
  record.childIndex = -1;
}

}  // namespace engine
