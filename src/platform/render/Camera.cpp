/*
 * Registers the camera for drawing while it is enabled and builds its matrices.
 * WorldToViewportPoint chains both: world to view, view to clip, then the divide by w.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTarget.h"

namespace engine::render {

Camera::~Camera() { RenderRegistry::Get().cameras.Remove(registrySlot_); }

void Camera::OnEnable() { RenderRegistry::Get().cameras.Add(this, registrySlot_); }

void Camera::OnDisable() { RenderRegistry::Get().cameras.Remove(registrySlot_); }

engine::Matrix4 Camera::ViewMatrix() const {
  const engine::Transform& transform = GetTransform();
  // Our world is left-handed (+z forward); view space is right-handed (-z forward): mirror z.
  const engine::Matrix4 rigid = glm::translate(engine::Matrix4(1.0f), transform.Position()) *
                                glm::mat4_cast(glm::normalize(transform.Rotation()));
  return glm::scale(engine::Matrix4(1.0f), engine::Vector3(1, 1, -1)) * glm::inverse(rigid);
}

engine::Matrix4 Camera::ProjectionMatrix(float aspect) const {
  if (aspect <= 0) aspect = 1;
  // Bad clip distances are replaced, not reported: a near of 0 becomes 0.0001, and a far not
  // beyond near becomes near + 1, so the depth range never collapses.
  const float nearPlane = nearClip > 1e-4f ? nearClip : 1e-4f;
  const float farPlane = farClip > nearPlane ? farClip : nearPlane + 1;
  if (projection == Projection::Orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

engine::Vector3 Camera::WorldToViewportPoint(const engine::Vector3& world, float aspect) const {
  const engine::Vector4 view = ViewMatrix() * engine::Vector4(world, 1);
  const engine::Vector4 clip = ProjectionMatrix(aspect) * view;
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

}  // namespace engine::render
