/*
 * Copies vectors and rotations component by component, with no change of axes or units.
 */
#pragma once
// Conversions between our vector types and Bullet's.
#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"

namespace engine::physics {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Quaternion takes w first, while Bullet takes it last.
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::physics
