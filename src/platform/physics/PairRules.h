#pragma once
// Who may touch whom. Two static colliders never meet; a body never meets its own colliders;
// layers follow the collision matrix; a kinematic body meets static colliders only as triggers.
#include <btBulletDynamicsCommon.h>

namespace engine {
class LayerMatrix;
namespace physics {

struct ColliderRecord;

// Broadphase: whether a pair is worth keeping at all. Only facts that cannot change without a
// re-registration are used here; the rest is decided every step by the two tests below.
bool MayPair(const btCollisionObject& a, const btCollisionObject& b);
// Narrowphase: whether to run contact generation for two world objects.
bool ObjectsMayCollide(const LayerMatrix& layers, const btCollisionObject& a, const btCollisionObject& b);
// Whether two colliders touch by the rules (also used to read the contacts after a step).
bool CollidersMayTouch(const LayerMatrix& layers, const ColliderRecord& a, const ColliderRecord& b);

// Filters the pairs of a body's compound child by child; installed while a world exists.
void InstallChildPairFilter(const LayerMatrix* layers);

}  // namespace physics
}  // namespace engine
