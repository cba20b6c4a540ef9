#pragma once
// Position, rotation and scale of an object relative to its parent, with cached world values.
#include "platform/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Owner() const { return *owner_; }
  Transform* Parent() const;

  // Local values.
  const Vector3& LocalPosition() const { return localPosition_; }
  const Quaternion& LocalRotation() const { return localRotation_; }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }
  void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  // World values.
  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 LossyScale() const;
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerDegrees(degrees)); }
  const Matrix4& LocalToWorld() const;
  Matrix4 WorldToLocal() const;

  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;  // includes scale
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }

  void Translate(const Vector3& offset, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

  // Re-parenting; with keepWorld the world pose stays as it was.
  void SetParent(Transform* parent, bool keepWorld = true);

  // Bumped whenever the world pose may have changed; systems compare it to skip unchanged objects.
  uint64_t WorldVersion() const;
  // The newest world version of any transform: unchanged while no transform anywhere has moved.
  static uint64_t LatestWorldVersion();

 private:
  friend class GameObject;
  friend class Engine;
  void MarkWorldDirty();
  void UpdateWorld() const;

  GameObject* owner_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4 localToWorld_{1.0f};
  mutable bool worldDirty_ = true;
  mutable uint64_t worldVersion_ = 1;
};

}  // namespace engine
