#pragma once
// A simulated body. Its colliders are those on its object and below (down to a nested body).
// Writing the object's transform teleports the body and keeps its velocity. A kinematic body moves
// only by such writes, feels no gravity or contacts, and still raises trigger events.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class PhysicsSystem;
namespace physics {
struct BodyRecord;
}

enum class ForceMode {
  Force,           // mass × distance / s², spread over the next step
  Acceleration,    // distance / s², spread over the next step, mass ignored
  Impulse,         // mass × distance / s, at once
  VelocityChange,  // distance / s, at once, mass ignored
};

class RigidBody final : public Component {
  ENGINE_COMPONENT(RigidBody)
 public:
  RigidBody() = default;
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular drag: the share of velocity lost per second is roughly drag × 1 s.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  // Turning a kinematic body dynamic starts it at rest.
  void SetKinematic(bool kinematic);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // With interpolation the renderer may draw the body between its last two step poses.
  bool Interpolate() const { return interpolate_; }
  void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }
  // The pose to draw at a fraction alpha (0..1) of the time from the last step to the next.
  Vector3 InterpolatedPosition(float alpha) const;

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& velocity);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  bool interpolate_ = false;
  // Kept here while the body is not in a world, and handed to the world when it joins.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  Vector3 pendingForce_{0, 0, 0};
  bool sleeping_ = false;
  PhysicsSystem* system_ = nullptr;
  engine::physics::BodyRecord* record_ = nullptr;
};

}  // namespace engine
