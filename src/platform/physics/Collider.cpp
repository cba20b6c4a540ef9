/*
 * Ties a collider's life to the physics system: enabling registers it, disabling unregisters it,
 * and destruction releases it. The setters only mark a change, and only for a new value. The links
 * system_ and record_ are read here but never assigned.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {
void WarnNoPhysics(const Component& component) {
  // One flag serves all colliders, so only the first one logs.
  static bool warned = false;
  if (warned) return;
  warned = true;
  Log::Warningf("%s on %s: the engine has no physics system yet; colliders join one at its first step",
                component.TypeName(), component.Owner().Path().c_str());
}
}  // namespace

// Leaves out the system and record links, so a copy is not taken for the registered original.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() {
  if (system_) system_->ReleaseCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  MarkSettingsChanged();
}

void Collider::SetCenter(const Vector3& center) {
  if (center == center_) return;
  center_ = center;
  MarkSettingsChanged();
}

RigidBody* Collider::AttachedRigidBody() const {
  return record_ && record_->body ? record_->body->component : nullptr;
}

GameObject& Collider::EventOwner() const {
  RigidBody* body = AttachedRigidBody();
  return body ? body->Owner() : Owner();
}

Bounds Collider::GetBounds() const {
  if (!IsActiveAndEnabled()) return {};
  // Computed from the transform as it is now, without using the physics record.
  return engine::physics::GeometryBounds(engine::physics::ComputeGeometry(Shape(), GetTransform()));
}

void Collider::OnEnable() {
  // A collider that still has a system returns to that one.
  PhysicsSystem* system = system_ ? system_ : PhysicsSystem::Current();
  if (!system) {
    WarnNoPhysics(*this);
    return;
  }
  system->RegisterCollider(*this);
}

void Collider::OnDisable() {
  if (system_) system_->UnregisterCollider(*this);
}

void Collider::OnDestroy() {
  if (system_) system_->ReleaseCollider(*this);
}

}  // namespace engine
