// The rigid-body side of PhysicsSystem: joining the world, settings, velocities, forces and sleep.
#include <cmath>

#include "platform/core/Engine.h"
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

// Null for a body that is not registered. Callers then fall back on the values stored in the
// component, or do nothing.
BodyRecord* Live(BodyRecord* record) { return record && record->Registered() ? record : nullptr; }

// Our drag takes away drag × dt of the velocity each step; Bullet's damping d keeps (1 - d)^dt.
btScalar DragToDamping(float drag, float step) {
  // Written as negated comparisons so that a NaN also ends in no damping.
  if (!(drag > 0) || !(step > 0)) return 0;
  float keptPerStep = 1.0f / (1.0f + drag * step);
  // With drag 1 and a step of 0.02, one step keeps 1 / 1.02 = 0.980. Over 50 steps that is about
  // 0.37, so d is about 0.63, and Bullet's 0.37^0.02 gives 0.980 per step again.
  return btScalar(1.0f - std::pow(keptPerStep, 1.0f / step));
}

float FixedStep() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->Time().fixedDeltaTime : 0.02f;
}

}  // namespace

// Safe to repeat: the record is created once and reused when the body returns, and a registered
// body is left as it is. Colliders are adopted before the mass is built, and the mass is built
// before the body joins the world.
void PhysicsSystem::RegisterBody(RigidBody& component) {
  ++registrations_;
  engine::physics::WorldState& s = *state_;
  BodyRecord* record = component.record_;
  if (!record) {
    record = new BodyRecord;
    record->component = &component;
    record->body.setUserPointer(record);
    record->body.setUserIndex(engine::physics::kBodyTag);
    // Resting bodies stay awake unless told to sleep: static colliders here move under them.
    record->body.setSleepingThresholds(0, 0);
    engine::physics::AddSlot(s.allBodies, record, &BodyRecord::allSlot);
    component.record_ = record;
    component.system_ = this;
  }
  if (record->Registered()) return;
  engine::physics::AddSlot(s.bodies, record, &BodyRecord::activeSlot);
  Transform& transform = component.GetTransform();
  btTransform pose = record->BodyPoseFor(engine::physics::ObjectPose(transform));
  record->body.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the move between these two poses. Equal poses
  // keep the placement from counting as motion.
  record->body.setInterpolationWorldTransform(pose);
  // Both ends of the interpolation start here, so the body is not drawn gliding in from an older
  // place.
  record->previousPosition = record->stepPosition = transform.Position();

  // Colliders already in the world below us now belong to us (unless a nearer body owns them).
  adoptScratch_.clear();
  component.Owner().GetComponentsInChildren<Collider>(adoptScratch_);
  for (Collider* collider : adoptScratch_) {
    ColliderRecord* child = collider->record_;
    if (!child || !child->Registered() || collider->system_ != this) continue;
    if (NearestBody(*collider) != record || child->body == record) continue;
    Detach(*child);
    Attach(*child, record);
  }

  int flags = record->body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (component.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  record->body.setCollisionFlags(flags);
  // Bullet sorts a body by its static and kinematic flags on joining, and setting the mass changes
  // the static flag, so this has to come before addRigidBody.
  RebuildBodyMass(*record);
  s.world.addRigidBody(&record->body);
  record->inWorld = true;
  ApplyBodySettings(component);
  if (component.isKinematic_) {
    // Forced, because setActivationState does not replace a state that disables deactivation.
    record->body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    record->body.forceActivationState(ACTIVE_TAG);
    record->body.setLinearVelocity(engine::physics::ToBt(component.velocity_));
    record->body.setAngularVelocity(engine::physics::ToBt(component.angularVelocity_));
    if (component.pendingForce_ != Vector3(0)) record->body.applyCentralForce(engine::physics::ToBt(component.pendingForce_));
    // Comes last, so that a body that left the world asleep returns asleep with its stored motion.
    if (component.sleeping_) record->body.setActivationState(ISLAND_SLEEPING);
  }
  // Cleared for kinematic bodies as well, so an old force cannot act on a later return.
  component.pendingForce_ = Vector3(0);
  transform.LocalToWorld();
  record->syncedVersion = transform.WorldVersion();
}

void PhysicsSystem::UnregisterBody(RigidBody& component) {
  ++registrations_;
  BodyRecord* record = Live(component.record_);
  if (!record) return;
  engine::physics::WorldState& s = *state_;
  // Keep the motion for a later return to the world.
  component.velocity_ = engine::physics::FromBt(record->body.getLinearVelocity());
  component.angularVelocity_ = engine::physics::FromBt(record->body.getAngularVelocity());
  component.sleeping_ = record->body.getActivationState() == ISLAND_SLEEPING;

  // The scratch list is used twice: to detach the colliders before the body leaves, and to attach
  // them elsewhere once it is gone.
  adoptScratch_.clear();
  for (ColliderRecord* child : record->children) adoptScratch_.push_back(child->collider);
  for (ColliderRecord* trigger : record->triggers) adoptScratch_.push_back(trigger->collider);
  for (Collider* collider : adoptScratch_) Detach(*collider->record_);
  s.world.removeRigidBody(&record->body);
  record->inWorld = false;
  engine::physics::RemoveSlot(s.bodies, record, &BodyRecord::activeSlot);
  // Without us they are static, or part of a body further up.
  for (Collider* collider : adoptScratch_) Attach(*collider->record_, NearestBody(*collider));
}

// Works for a body in or out of the world, since UnregisterBody returns early for the latter. The
// record must leave allBodies before it is deleted, and a second call finds null and does nothing.
void PhysicsSystem::ReleaseBody(RigidBody& component) {
  BodyRecord* record = component.record_;
  if (!record) return;
  UnregisterBody(component);
  engine::physics::RemoveSlot(state_->allBodies, record, &BodyRecord::allSlot);
  delete record;
  component.record_ = nullptr;
  component.system_ = nullptr;
}

void PhysicsSystem::RebuildBodyMass(BodyRecord& record) {
  btRigidBody& body = record.body;
  if (record.Kinematic()) {
    body.setMassProps(0, btVector3(0, 0, 0));
    record.sweepRadius = 0;
  } else {
    float mass = record.component->mass_;
    btVector3 inertia(0, 0, 0);
    // Without shapes the inertia stays zero, which Bullet takes as no response to torque.
    if (record.compound.getNumChildShapes() > 0) record.compound.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    btVector3 lo, hi;
    record.compound.getAabb(btTransform::getIdentity(), lo, hi);
    // The distance from the body's origin to the nearest face of its bounds; negative when the
    // shapes lie entirely to one side of the origin.
    btScalar room = std::min({-lo.x(), -lo.y(), -lo.z(), hi.x(), hi.y(), hi.z()});
    btScalar radius = record.compound.getNumChildShapes() > 0 ? room * btScalar(0.8f) : 0;
    // Bounds reaching 0.5 from the origin on the nearest side give a radius of 0.4. A reach of
    // 0.06 gives 0.048, which is below the limit and becomes 0.
    record.sweepRadius = radius > btScalar(0.05f) ? radius : 0;
  }
  // setMassProps changes only the local inertia; this brings the world-space tensor in line with
  // it.
  body.updateInertiaTensor();
}

// Pushes the component's settings into a registered body. For one out of the world it does
// nothing, as RegisterBody calls it on joining.
void PhysicsSystem::ApplyBodySettings(RigidBody& component) {
  BodyRecord* record = Live(component.record_);
  if (!record) return;
  btRigidBody& body = record->body;
  RebuildBodyMass(*record);
  float step = FixedStep();
  body.setDamping(DragToDamping(component.drag_, step), DragToDamping(component.angularDrag_, step));
  body.setAngularFactor(component.freezeRotation_ ? btScalar(0) : btScalar(1));
  // The zero factor stops new spin only; the spin the body already has must be removed here.
  if (component.freezeRotation_) body.setAngularVelocity(btVector3(0, 0, 0));
  if (component.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(state_->world.getGravity());
  } else {
    // The flag keeps the world from setting its gravity on the body again, but does not remove
    // what was set before, hence the zero below.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsSystem::ApplyKinematic(RigidBody& component) {
  BodyRecord* record = Live(component.record_);
  if (!record) return;
  engine::physics::WorldState& s = *state_;
  btRigidBody& body = record->body;
  // The world sorts bodies into moving and not moving when they join: leave and join again.
  s.world.removeRigidBody(&body);
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (component.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // The motion is dropped in both directions of the switch, so a body turned dynamic starts from
  // rest.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  RebuildBodyMass(*record);
  s.world.addRigidBody(&body);
  ApplyBodySettings(component);
  // Comes after the join, because Bullet puts a body with zero mass to sleep when it is added.
  body.forceActivationState(component.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

Vector3 PhysicsSystem::BodyVelocity(const RigidBody& component) const {
  BodyRecord* record = Live(component.record_);
  if (!record) return component.velocity_;
  return engine::physics::FromBt(record->body.getLinearVelocity());
}

void PhysicsSystem::SetBodyVelocity(RigidBody& component, const Vector3& velocity) {
  BodyRecord* record = Live(component.record_);
  if (!record || record->Kinematic()) return;
  record->body.setLinearVelocity(engine::physics::ToBt(velocity));
  // A zero velocity does not wake a sleeping body.
  if (velocity != Vector3(0)) record->body.activate(true);
}

Vector3 PhysicsSystem::BodyAngularVelocity(const RigidBody& component) const {
  BodyRecord* record = Live(component.record_);
  if (!record) return component.angularVelocity_;
  return engine::physics::FromBt(record->body.getAngularVelocity());
}

void PhysicsSystem::SetBodyAngularVelocity(RigidBody& component, const Vector3& velocity) {
  BodyRecord* record = Live(component.record_);
  if (!record || record->Kinematic()) return;
  // The angular factor is zero while rotation is frozen, so a frozen body cannot be given spin
  // this way.
  record->body.setAngularVelocity(engine::physics::ToBt(velocity) * record->body.getAngularFactor());
  if (velocity != Vector3(0)) record->body.activate(true);
}

// Velocity changes and impulses act at once, while forces and accelerations work over the next
// step. Only Impulse and Force depend on the mass for their effect.
void PhysicsSystem::AddBodyForce(RigidBody& component, const Vector3& force, ForceMode mode) {
  BodyRecord* record = Live(component.record_);
  if (!record) {
    // Out of the world: the component keeps it until the body joins again.
    switch (mode) {
      case ForceMode::VelocityChange: component.velocity_ += force; break;
      // An impulse of 10 on a mass of 2 adds 5 to the stored velocity. The mass must not be zero.
      case ForceMode::Impulse: component.velocity_ += force / component.mass_; break;
      // Kept as a force, so accelerations and forces add up in one sum that RegisterBody applies
      // once.
      case ForceMode::Acceleration: component.pendingForce_ += force * component.mass_; break;
      case ForceMode::Force: component.pendingForce_ += force; break;
    }
    return;
  }
  if (record->Kinematic()) return;
  btRigidBody& body = record->body;
  btVector3 f = engine::physics::ToBt(force);
  switch (mode) {
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + f); break;
    case ForceMode::Impulse: body.applyCentralImpulse(f); break;
    case ForceMode::Acceleration: body.applyCentralForce(f * component.mass_); break;
    case ForceMode::Force: body.applyCentralForce(f); break;
  }
  body.activate(true);
}

void PhysicsSystem::SleepBody(RigidBody& component) {
  BodyRecord* record = Live(component.record_);
  if (!record || record->Kinematic()) return;
  // Clearing the velocities keeps the body from moving on with its old speed when it wakes.
  record->body.setLinearVelocity(btVector3(0, 0, 0));
  record->body.setAngularVelocity(btVector3(0, 0, 0));
  record->body.setActivationState(ISLAND_SLEEPING);
}

void PhysicsSystem::WakeBody(RigidBody& component) {
  BodyRecord* record = Live(component.record_);
  if (!record || record->Kinematic()) return;
  record->body.activate(true);
}

bool PhysicsSystem::BodySleeping(const RigidBody& component) const {
  BodyRecord* record = Live(component.record_);
  if (!record) return component.sleeping_;
  return record->body.getActivationState() == ISLAND_SLEEPING;
}

// Blends the last two step positions for drawing between steps: from x = 1 to x = 2 with alpha
// 0.25 gives 1.25. Bodies that are kinematic, out of the world or not interpolated show their
// transform.
Vector3 PhysicsSystem::BodyInterpolatedPosition(const RigidBody& component, float alpha) const {
  BodyRecord* record = Live(component.record_);
  Vector3 now = component.GetTransform().Position();
  if (!record || !component.interpolate_ || record->Kinematic()) return now;
  // Only while the transform still holds the step pose; a teleport since then shows as it is.
  if (now != record->stepPosition) return now;
  return glm::mix(record->previousPosition, record->stepPosition, Clamp01(alpha));
}

}  // namespace engine
