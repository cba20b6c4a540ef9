/*
 * Defines the record members that need the full collider and body classes.
 */
#include "platform/physics/PhysicsRecords.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace engine::physics {

int ColliderRecord::Layer() const { return collider ? collider->Owner().Layer() : 0; }

// Starts with mass 1, no motion state and an empty compound, whose address the body keeps for
// life.
BodyRecord::BodyRecord()
    : compound(true, 0), body(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound)) {}

bool BodyRecord::Kinematic() const { return component && component->IsKinematic(); }

}  // namespace engine::physics
