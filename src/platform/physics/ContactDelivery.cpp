// Calls the trigger and collision hooks after a step, on every enabled component of the object
// that receives each side's events. Receivers that are gone or inactive get nothing.

#include "platform/core/CallbackGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

using engine::physics::ContactEvent;
using engine::physics::ContactEventKind;
using engine::physics::PairState;

namespace {

// Far more than a step can produce; stops hooks that keep disabling and enabling each other.
constexpr size_t kMaxEventsPerStep = 65536;

const char* HookName(ContactEventKind kind, bool trigger) {
  switch (kind) {
    case ContactEventKind::Enter: return trigger ? "OnTriggerEnter" : "OnCollisionEnter";
    case ContactEventKind::Stay: return trigger ? "OnTriggerStay" : "OnCollisionStay";
    case ContactEventKind::Exit: return trigger ? "OnTriggerExit" : "OnCollisionExit";
  }
  return "";
}

bool InWorld(const Ref<Collider>& collider) {
  Collider* c = collider.Get();
  return c && c->IsActiveAndEnabled();
}

// Re-reads the receiver before each component: a hook may destroy it outright.
template <class Call>
void CallOnComponents(const Ref<GameObject>& receiverRef, const char* hook, Call&& call) {
  for (size_t i = 0;; ++i) {
    GameObject* receiver = receiverRef.Get();
    if (!receiver || !receiver->ActiveInHierarchy() || i >= receiver->Components().size()) return;
    Component& component = *receiver->Components()[i];
    if (!component.IsActiveAndEnabled()) continue;
    GuardedCall(CallbackKind::Contact, &component, hook, [&] { call(component); }, receiver);
  }
}

}  // namespace

void PhysicsSystem::DeliverEvents() {
  engine::physics::WorldState& s = *state_;
  std::vector<ContactEvent>& pending = s.contacts.Pending();
  for (size_t i = 0; i < pending.size() && i < kMaxEventsPerStep; ++i) {
    // A copy: hooks may end more contacts, which appends to the list.
    ContactEvent event = pending[i];
    const PairState& pair = event.pair;
    for (int side = 0; side < 2; ++side) {
      // An enter or stay whose pair has ended since the step is not delivered.
      if (event.kind != ContactEventKind::Exit && (!InWorld(pair.colliderA) || !InWorld(pair.colliderB))) break;
      bool sideA = side == 0;
      const Ref<GameObject>& receiverRef = sideA ? pair.ownerA : pair.ownerB;
      GameObject* receiver = receiverRef.Get();
      if (!receiver || !receiver->ActiveInHierarchy() || receiver->IsDestroyQueued()) continue;
      Collider* self = sideA ? pair.colliderA.Get() : pair.colliderB.Get();
      const Ref<Collider>& otherRef = sideA ? pair.colliderB : pair.colliderA;
      Collider* other = otherRef.Get();
      const char* hook = HookName(event.kind, pair.trigger);
      if (pair.trigger) {
        // A trigger hook needs the other collider itself; one destroyed meanwhile gets no exit.
        if (!other) continue;
        CallOnComponents(receiverRef, hook, [&](Component& c) {
          Collider* live = otherRef.Get();
          if (!live) return;
          switch (event.kind) {
            case ContactEventKind::Enter: c.OnTriggerEnter(*live); break;
            case ContactEventKind::Stay: c.OnTriggerStay(*live); break;
            case ContactEventKind::Exit: c.OnTriggerExit(*live); break;
          }
        });
        continue;
      }
      s.flippedPoints.clear();
      const std::vector<ContactPoint>& points = s.contacts.Points();
      for (uint32_t p = 0; p < pair.pointCount; ++p) {
        ContactPoint point = points[pair.firstPoint + p];
        if (!sideA) point.normal = -point.normal;
        point.thisCollider = self;
        point.otherCollider = other;
        s.flippedPoints.push_back(point);
      }
      Collision collision;
      collision.collider = other;
      collision.gameObject = sideA ? pair.ownerB.Get() : pair.ownerA.Get();
      collision.rigidbody = sideA ? pair.bodyB.Get() : pair.bodyA.Get();
      collision.otherObjectId = sideA ? pair.ownerIdB : pair.ownerIdA;
      collision.otherColliderId = sideA ? pair.idB : pair.idA;
      collision.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
      collision.contacts = std::span<const ContactPoint>(s.flippedPoints.data(), s.flippedPoints.size());
      CallOnComponents(receiverRef, hook, [&](Component& c) {
        if (!otherRef.Get()) {
          // Destroyed outright by an earlier hook: the ids stay, the pointers go.
          collision.collider = nullptr;
          collision.gameObject = nullptr;
          collision.rigidbody = nullptr;
          for (ContactPoint& point : s.flippedPoints) point.otherCollider = nullptr;
        }
        switch (event.kind) {
          case ContactEventKind::Enter: c.OnCollisionEnter(collision); break;
          case ContactEventKind::Stay: c.OnCollisionStay(collision); break;
          case ContactEventKind::Exit: c.OnCollisionExit(collision); break;
        }
      });
    }
  }
  if (pending.size() > kMaxEventsPerStep)
    Log::Errorf("physics: %zu contact events in one step; the rest were dropped", pending.size());
  pending.clear();
}

}  // namespace engine
