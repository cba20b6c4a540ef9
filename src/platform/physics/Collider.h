#pragma once
// Base of the box, sphere and capsule colliders. A collider on an object with a rigid body, or below
// one, is part of that body; otherwise it is static and follows its transform wherever it is written.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

namespace engine {

class PhysicsSystem;
class RigidBody;
namespace physics {
struct ColliderRecord;
}

enum class ShapeKind { Box, Sphere, Capsule };

// The authored shape in the collider object's own frame (before its world scale).
struct ShapeDescription {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // box
  float radius = 0.5f;    // sphere and capsule
  float height = 2;       // capsule, caps included
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);

  // The body whose compound this collider is part of; null for a static collider or when unregistered.
  RigidBody* AttachedRigidBody() const;
  // The object that receives this collider's events: the body's object, else the collider's own.
  GameObject& EventOwner() const;
  // World box at the collider's current place; empty while disabled or inactive.
  Bounds GetBounds() const;

  virtual ShapeDescription Shape() const = 0;
  // Bumped by every setter that changes the shape or the trigger flag.
  uint32_t SettingsVersion() const { return settingsVersion_; }
  // How many settings changes any collider has had.
  static uint64_t SettingsChanges() { return settingsChanges_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void MarkSettingsChanged() {
    ++settingsVersion_;
    ++settingsChanges_;
  }

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  uint32_t settingsVersion_ = 1;
  static inline uint64_t settingsChanges_ = 0;
  PhysicsSystem* system_ = nullptr;
  engine::physics::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
