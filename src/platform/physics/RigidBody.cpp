/*
 * Holds a body's settings and motion, and passes each change on to the physics system while
 * system_ is set. Without a system the fields are the only state: setters and AddForce store into
 * them, and getters read them back. With one, velocity and sleep are read from the system, so
 * velocity_ and sleeping_ may lag behind the simulation. Setters write the field first, then call
 * the system, which receives the body itself.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

// Velocities go through the getters, so copying a simulated body takes its current motion, not the
// last value set. The system, record, pending force and sleep flag keep their defaults: the copy
// belongs to no world until it is enabled.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      freezeRotation_(other.freezeRotation_),
      interpolate_(other.interpolate_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

RigidBody::~RigidBody() {
  if (system_) system_->ReleaseBody(*this);
}

void RigidBody::SetMass(float mass) {
  // Written as a negated test so that NaN, which fails every comparison, is rejected along with
  // zero and negatives. AddForce divides by mass_, so it must stay above zero.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warningf("RigidBody on %s: mass %g is not valid; keeping %g", Owner().Path().c_str(),
                  static_cast<double>(mass), static_cast<double>(mass_));
    return;
  }
  mass_ = mass;
  if (system_) system_->ApplyBodySettings(*this);
}

void RigidBody::SetDrag(float drag) {
  drag_ = drag > 0 && std::isfinite(drag) ? drag : 0;
  if (system_) system_->ApplyBodySettings(*this);
}

void RigidBody::SetAngularDrag(float drag) {
  angularDrag_ = drag > 0 && std::isfinite(drag) ? drag : 0;
  if (system_) system_->ApplyBodySettings(*this);
}

void RigidBody::SetUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  if (system_) system_->ApplyBodySettings(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // Both velocities are cleared before ApplyKinematic runs, so no stored motion from earlier
  // survives the switch to dynamic.
  if (!kinematic) {
    velocity_ = Vector3(0);
    angularVelocity_ = Vector3(0);
  }
  if (system_) system_->ApplyKinematic(*this);
}

void RigidBody::SetFreezeRotation(bool freeze) {
  if (freeze == freezeRotation_) return;
  freezeRotation_ = freeze;
  if (system_) system_->ApplyBodySettings(*this);
}

Vector3 RigidBody::InterpolatedPosition(float alpha) const {
  return system_ ? system_->BodyInterpolatedPosition(*this, alpha) : GetTransform().Position();
}

Vector3 RigidBody::Velocity() const { return system_ ? system_->BodyVelocity(*this) : velocity_; }

void RigidBody::SetVelocity(const Vector3& velocity) {
  velocity_ = velocity;
  if (system_) system_->SetBodyVelocity(*this, velocity);
}

Vector3 RigidBody::AngularVelocity() const {
  return system_ ? system_->BodyAngularVelocity(*this) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (system_) system_->SetBodyAngularVelocity(*this, velocity);
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
  if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) {
    Log::Warningf("RigidBody on %s: ignoring a force that is not finite", Owner().Path().c_str());
    return;
  }
  if (system_) {
    system_->AddBodyForce(*this, force, mode);
    return;
  }
  // Not in a world yet: keep what the first step would do with it.
  switch (mode) {
    // With mass 2, an Impulse of 10 adds 5 to the velocity and an Acceleration of 3 adds 6 to the
    // pending force. The mass at the time of the call counts; a later SetMass does not rescale
    // what is stored.
    case ForceMode::VelocityChange: velocity_ += force; break;
    case ForceMode::Impulse: velocity_ += force / mass_; break;
    case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
    case ForceMode::Force: pendingForce_ += force; break;
  }
}

void RigidBody::Sleep() {
  sleeping_ = true;
  if (system_) system_->SleepBody(*this);
}

void RigidBody::WakeUp() {
  sleeping_ = false;
  if (system_) system_->WakeBody(*this);
}

bool RigidBody::IsSleeping() const { return system_ ? system_->BodySleeping(*this) : sleeping_; }

void RigidBody::OnEnable() {
  // A body that already has a system goes back to that one; only a body without one looks up the
  // running engine's.
  PhysicsSystem* system = system_ ? system_ : PhysicsSystem::Current();
  if (!system) {
    Log::Warningf("RigidBody on %s: the engine has no physics system yet; the body joins one at its first step",
                  Owner().Path().c_str());
    return;
  }
  system->RegisterBody(*this);
}

void RigidBody::OnDisable() {
  if (system_) system_->UnregisterBody(*this);
}

void RigidBody::OnDestroy() {
  if (system_) system_->ReleaseBody(*this);
}

}  // namespace engine
