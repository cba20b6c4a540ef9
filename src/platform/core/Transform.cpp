/*
 * Stores a position, rotation and scale relative to the parent and derives the world matrix on
 * demand. Setters change local values and mark the subtree dirty; the next read of LocalToWorld
 * rebuilds the matrix, parents first, and caches it. World-space setters convert their input into
 * the parent's space and then use the local setters. One counter shared by all transforms supplies
 * the version numbers that show when something moved.
 */
#include "platform/core/Transform.h"


#include "platform/core/GameObject.h"

namespace engine {

namespace {
uint64_t gWorldVersionCounter = 1;
}

Transform* Transform::Parent() const {
  GameObject* parent = owner_->Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkWorldDirty() {
  // A subtree already dirty has dirty children too (they were marked when it was).
  if (worldDirty_) {
    // Takes a new version even when already dirty, so a second move before the next read can still
    // be noticed.
    worldVersion_ = ++gWorldVersionCounter;
    return;
  }
  worldDirty_ = true;
  worldVersion_ = ++gWorldVersionCounter;
  for (size_t i = 0; i < owner_->ChildCount(); ++i) owner_->GetChild(i)->GetTransform().MarkWorldDirty();
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  // Translation * rotation * scale, composed by columns rather than by two full matrix products.
  glm::mat3 rotation = glm::mat3_cast(localRotation_);
  Matrix4 local(Vector4(rotation[0] * localScale_.x, 0), Vector4(rotation[1] * localScale_.y, 0),
                Vector4(rotation[2] * localScale_.z, 0), Vector4(localPosition_, 1));
  if (const Transform* parent = Parent()) {
    // Reading the parent's matrix cleans it first, up to the root. A transform is therefore not
    // left clean under a dirty parent, which the early return in MarkWorldDirty relies on.
    localToWorld_ = parent->LocalToWorld() * local;
  } else {
    localToWorld_ = local;
  }
  worldDirty_ = false;
}

uint64_t Transform::WorldVersion() const { return worldVersion_; }

uint64_t Transform::LatestWorldVersion() { return gWorldVersionCounter; }

const Matrix4& Transform::LocalToWorld() const {
  if (worldDirty_) UpdateWorld();
  return localToWorld_;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  MarkWorldDirty();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
  // One marking for all three values, where separate setters would mark three times.
  MarkWorldDirty();
}

Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

Quaternion Transform::Rotation() const {
  // Built from the local rotations and not from the matrix, whose columns also carry scale.
  Quaternion rotation = localRotation_;
  for (const Transform* parent = Parent(); parent; parent = parent->Parent())
    rotation = parent->localRotation_ * rotation;
  return rotation;
}

Vector3 Transform::LossyScale() const {
  Vector3 scale = localScale_;
  // Multiplies axis by axis and ignores rotation, so it is exact only while the axes line up: (2,
  // 1, 1) over (1, 3, 1) gives (2, 3, 1).
  for (const Transform* parent = Parent(); parent; parent = parent->Parent()) scale *= parent->localScale_;
  return scale;
}

void Transform::SetPosition(const Vector3& position) {
  if (const Transform* parent = Parent()) {
    // Needs an invertible parent matrix, so no parent scale may be zero on an axis.
    SetLocalPosition(parent->InverseTransformPoint(position));
  } else {
    SetLocalPosition(position);
  }
}

void Transform::SetRotation(const Quaternion& rotation) {
  if (const Transform* parent = Parent()) {
    // Solves parent * local = wanted. With the parent at 30 degrees about y and 90 wanted, local
    // becomes 60.
    SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
  } else {
    SetLocalRotation(rotation);
  }
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorld() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocal() * Vector4(world, 1.0f));
}

void Transform::Translate(const Vector3& offset, Space space) {
  if (space == Space::World) {
    SetPosition(Position() + offset);
  } else {
    // The offset follows this transform's own axes but is not multiplied by its scale.
    SetLocalPosition(localPosition_ + localRotation_ * offset);
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  Quaternion turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::World) {
    // A turn on the left is about the world axis, one on the right about the transform's own. The
    // axis must not be zero, as it is normalized.
    SetRotation(turn * Rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 forward = target - Position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
  if (glm::dot(forward, forward) < 1e-12f) return;
  forward = glm::normalize(forward);
  Vector3 up = worldUp;
  // Within about 0.8 degrees of up, either way, the cross product below nearly vanishes, so
  // another up vector is used.
  if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = Vector3(0, 0, 1);
  // Our forward is +z: build the basis so that the rotation maps +z onto the direction.
  Vector3 right = glm::normalize(glm::cross(up, forward));
  // Both inputs are unit length and perpendicular, so this needs no normalizing. Forward +z with
  // up +y gives right +x and no rotation.
  Vector3 trueUp = glm::cross(forward, right);
  glm::mat3 basis(right, trueUp, forward);
  SetRotation(glm::quat_cast(basis));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  GameObject* parentObject = parent ? &parent->Owner() : nullptr;
  owner_->SetParentObject(parentObject, keepWorld);
}

}  // namespace engine
