/*
 * Gives physics tests a fresh engine to populate with colliders and a hero body, steps it in
 * slices of 0.02 seconds and keeps the contact events for later checks. Hooks called during a step
 * become ContactRecord entries in call order, so a test arranges objects, steps, then queries the
 * log. The hero's collider sits on a child while its body and log sit on the root, so a record can
 * name one object and carry the id of another.
 */
#pragma once
// A bare engine with a physics system, and a component that records every contact hook it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace plimbury_test {

struct ContactRecord {
  std::string kind;   // "TriggerEnter", "CollisionExit", ...
  std::string other;  // the other collider's object name ("" when destroyed)
  // For triggers this is the id of the collider's event owner, not of the object named in `other`:
  // a coin touched by the hero records "HeroCollider" with the id of the root.
  uint64_t otherObjectId = 0;
  // Stays empty for trigger records, which have no contact points to copy.
  std::vector<engine::ContactPoint> points;
  int step = 0;
};

class ContactLog final : public engine::Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  void OnTriggerEnter(engine::Collider& other) override { Trigger("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Trigger("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Trigger("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Hit("CollisionEnter", c); }
  void OnCollisionStay(const engine::Collision& c) override { Hit("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { Hit("CollisionExit", c); }

  // An empty `other` matches any name, so this cannot single out records whose other side was
  // already destroyed.
  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    for (const ContactRecord& r : records)
      if (r.kind == kind && (other.empty() || r.other == other)) ++n;
    return n;
  }
  // The pointer leads into `records`; a later event may reallocate the vector, so call this again
  // after stepping.
  const ContactRecord* First(const std::string& kind) const {
    for (const ContactRecord& r : records)
      if (r.kind == kind) return &r;
    return nullptr;
  }

  std::vector<ContactRecord> records;

 private:
  int Step() const { return static_cast<int>(engine::Engine::Get().Time().frameCount); }
  void Trigger(const char* kind, engine::Collider& other) {
    records.push_back({kind, other.Owner().Name(), other.EventOwner().InstanceId(), {}, Step()});
  }
  void Hit(const char* kind, const engine::Collision& c) {
    // On an exit the collider may be gone, so the id comes from the collision itself. Points are
    // copied to outlive the hook.
    records.push_back({kind, c.collider ? c.collider->Owner().Name() : "", c.otherObjectId,
                       std::vector<engine::ContactPoint>(c.contacts.begin(), c.contacts.end()), Step()});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { physics = bare.Engine().AddSystem(std::make_unique<engine::PhysicsSystem>()); }

  engine::Engine& Engine() { return bare.Engine(); }
  void Step(int frames = 1) { bare.Step(0.02f, frames); }

  engine::GameObject* Object(const std::string& name, const engine::Vector3& position,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject* object = Engine().CreateObject(name, parent);
    // The position is local, so with a parent it is an offset from that parent.
    object->GetTransform().SetLocalPosition(position);
    return object;
  }
  engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                           engine::GameObject* parent = nullptr) {
    auto* box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // A runner-like body: a root with the body and a log, and a capsule child 2 high standing on the
  // root's origin (a capsule meets a face ahead in one point on its front line, as the runner expects).
  engine::RigidBody* Hero(const engine::Vector3& position, engine::Collider** collider = nullptr) {
    engine::GameObject* root = Object("Hero", position);
    auto* body = root->AddComponent<engine::RigidBody>();
    // Keeps the capsule upright, which tests of contact points in its local frame rely on.
    body->SetFreezeRotation(true);
    // A second call replaces `heroLog`, which then follows the newest hero only.
    heroLog = root->AddComponent<ContactLog>();
    auto* capsule = Object("HeroCollider", {0, 1, 0}, root)->AddComponent<engine::CapsuleCollider>();
    if (collider) *collider = capsule;
    return body;
  }

  BareEngine bare;
  engine::PhysicsSystem* physics = nullptr;
  ContactLog* heroLog = nullptr;
};

}  // namespace plimbury_test
