#pragma once
// The physics world. Each fixed step it brings moved colliders and bodies to their transforms, steps
// the simulation, writes dynamic bodies back to their transforms, and then calls the trigger and
// collision hooks on the main thread. Queries see every collider at its current transform.
//
// Where its methods live:
//   BodySweep.cpp        Fast bodies against thin colliders
//   ContactDelivery.cpp  Calls the trigger and collision hooks after a step, on every enabled …
//   PhysicsBodies.cpp    The rigid-body side of PhysicsSystem
//   PhysicsQueries.cpp   Ray casts and sphere overlaps
//   PhysicsSystem.cpp    The world, colliders, layers and the fixed step
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class RigidBody;
enum class ForceMode;
namespace physics {
struct WorldState;
struct ColliderRecord;
struct BodyRecord;
}  // namespace physics

class PhysicsSystem final : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  const char* Name() const override { return "physics"; }
  void PhysicsStep(Engine& engine, float dt) override;

  // The system of the running engine; null when there is none.
  static PhysicsSystem* Current();

  // ---- world ----
  Vector3 Gravity() const;
  void SetGravity(const Vector3& gravity);
  // Whether queries meet trigger colliders unless a call says otherwise (on by default).
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // ---- layers ----
  const LayerMatrix& Layers() const { return layers_; }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  void IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collide(a, b); }

  // ---- queries ----
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The nearest collider along the ray. A collider that contains the origin is not reported;
  // disabled colliders and inactive objects are never met.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Every collider touching the sphere, into out (cleared first; keep it between calls to reuse it).
  size_t OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                       uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);

  // Makes the physics record of every collider in the tree, inactive ones too, without adding any
  // to the world: a pooled object built ahead of play then never allocates when a hidden collider
  // of it is first shown during a run.
  void PrepareColliders(GameObject& root);

  // Brings every moved collider and body to its transform. Steps and queries do it themselves.
  void SyncTransforms();

  // Counters for tests and benchmarks.
  size_t ColliderCount() const;
  size_t BodyCount() const;
  size_t ContactCount() const;

  // ---- called by the components ----
  void RegisterCollider(Collider& collider);
  engine::physics::ColliderRecord& EnsureRecord(Collider& collider);
  void UnregisterCollider(Collider& collider);
  void ReleaseCollider(Collider& collider);
  void RegisterBody(RigidBody& body);
  void UnregisterBody(RigidBody& body);
  void ReleaseBody(RigidBody& body);
  void ApplyBodySettings(RigidBody& body);
  void ApplyKinematic(RigidBody& body);
  Vector3 BodyVelocity(const RigidBody& body) const;
  void SetBodyVelocity(RigidBody& body, const Vector3& velocity);
  Vector3 BodyAngularVelocity(const RigidBody& body) const;
  void SetBodyAngularVelocity(RigidBody& body, const Vector3& velocity);
  void AddBodyForce(RigidBody& body, const Vector3& force, ForceMode mode);
  void SleepBody(RigidBody& body);
  void WakeBody(RigidBody& body);
  bool BodySleeping(const RigidBody& body) const;
  Vector3 BodyInterpolatedPosition(const RigidBody& body, float alpha) const;

 private:
  friend struct engine::physics::WorldState;
  // Registration helpers.
  engine::physics::BodyRecord* NearestBody(const Collider& collider) const;
  void Attach(engine::physics::ColliderRecord& record, engine::physics::BodyRecord* body);
  void Detach(engine::physics::ColliderRecord& record);
  void AddStandalone(engine::physics::ColliderRecord& record);
  void RemoveStandalone(engine::physics::ColliderRecord& record);
  void RebuildBodyMass(engine::physics::BodyRecord& body);
  // After the compound changed: new centre, child placements, mass and cached contacts.
  void RefreshBodyFrame(engine::physics::BodyRecord& body);
  void ReattachAll(engine::physics::BodyRecord& leaving);
  // Sync helpers.
  void SyncBody(engine::physics::BodyRecord& body);
  void SyncCollider(engine::physics::ColliderRecord& record);
  // Registers what was enabled before this system was added to the engine.
  void AdoptExisting(Engine& engine);
  void SweepFastBodies();
  void WriteBackBodies();
  void DeliverEvents();

  LayerMatrix layers_;  // before state_, which keeps a reference to it
  std::unique_ptr<engine::physics::WorldState> state_;
  bool queriesHitTriggers_ = true;
  bool adopted_ = false;
  // What the last sync saw: while no transform, collider setting or registration has changed since
  // (and no step has run), a query needs no sync at all.
  uint64_t syncedWorldVersion_ = 0, syncedSettingsChanges_ = 0, syncedRegistrations_ = 0;
  uint64_t registrations_ = 1;  // bumped by every registration, removal and step
  std::vector<Collider*> adoptScratch_;
};

}  // namespace engine
