/*
 * Turns the registered cameras, mesh renderers, blob shadows and particle emitters into a draw
 * list on the CPU, with no GPU calls. Build gives each camera its pixel viewport and matrices and
 * sorts the cameras, then walks them in that order and appends the items each one sees to a single
 * shared array. A camera owns the slice given by firstItem and itemCount, sorted as soon as it is
 * filled, so slices stay contiguous and never mix. Meshes and shadows are culled with a view-space
 * sphere that allows for the world bend.
 */
#include "platform/render/FramePlan.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/WorldBendController.h"

namespace engine::render {
namespace {

bool CameraBefore(const Camera* a, const Camera* b) {
  // Equal depths fall back to the instance id, because std::sort is not stable and could otherwise
  // swap such cameras between frames.
  if (a->depth != b->depth) return a->depth < b->depth;
  return a->InstanceId() < b->InstanceId();
}

bool ItemBefore(const DrawItem& a, const DrawItem& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  // Shadows and particles are queued at kTransparent, so they interleave by distance with meshes
  // of that same queue; blending needs the farther one drawn first.
  if (a.queue >= queue::kTransparent) return a.viewDepth > b.viewDepth;  // far first
  // Opaque: group by material, then mesh, to save state changes; near first within one.
  if (a.material != b.material) return a.material < b.material;
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  return a.viewDepth < b.viewDepth;
}

void SetupView(CameraView& view, Camera& camera, int outputWidth, int outputHeight) {
  view.camera = &camera;
  if (camera.targetTexture) {
    outputWidth = camera.targetTexture->Width();
    outputHeight = camera.targetTexture->Height();
  }
  view.outputWidth = outputWidth;
  view.outputHeight = outputHeight;
  const ViewportRect& r = camera.viewport;
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  // Both edges are rounded and the size is their difference, so neighbouring viewports meet
  // without a gap: thirds of a 100 pixel output start at 0, 33 and 67 and are 33, 34 and 33 wide.
  view.viewportX = engine::RoundToInt(x0 * outputWidth);
  view.viewportY = engine::RoundToInt(y0 * outputHeight);
  view.viewportWidth = std::max(0, engine::RoundToInt(x1 * outputWidth) - view.viewportX);
  view.viewportHeight = std::max(0, engine::RoundToInt(y1 * outputHeight) - view.viewportY);
  const float aspect = view.viewportHeight > 0 ? static_cast<float>(view.viewportWidth) / view.viewportHeight : 1.0f;
  view.view = camera.ViewMatrix();
  view.projection = camera.ProjectionMatrix(aspect);
}

// The lengths of the first three columns are the scales along the model's axes. Taking the largest
// keeps the sphere around an unevenly scaled mesh: scales 1, 3 and 2 give 3.
float MaxAxisScale(const engine::Matrix4& m) {
  return std::max({glm::length(engine::Vector3(m[0])), glm::length(engine::Vector3(m[1])),
                   glm::length(engine::Vector3(m[2]))});
}

}  // namespace

bool SphereVisible(const CameraView& view, const Camera& camera, const WorldBend& bend, const engine::Vector3& center,
                   float radius) {
  const float depth = -center.z;
  if (depth + radius < camera.nearClip || depth - radius > camera.farClip) return false;
  // The bend moves the centre, and stretches the sphere by its slope over the sphere's depth range.
  const engine::Vector3 bent = ApplyBend(bend, center);
  // The slope is taken at the sphere's far end, where it is steepest, and is zero before the bias.
  // With bendX 0.001, depth 60, radius 5 and biasX 15 it is 2 * 0.001 * 50 = 0.1, which grows the
  // radius to 5.5.
  const float slopeX = std::abs(2 * bend.bendX * std::max(0.0f, depth + radius - bend.biasX));
  const float slopeY = std::abs(2 * bend.bendY * std::max(0.0f, depth + radius - bend.biasY));
  const float r = radius * (1 + slopeX + slopeY);
  if (camera.projection == Projection::Orthographic) {
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * (view.viewportHeight > 0 ? float(view.viewportWidth) / view.viewportHeight : 1);
    return std::abs(bent.x) <= halfWidth + r && std::abs(bent.y) <= halfHeight + r;
  }
  // Side planes through the eye; p[0][0] = 1 / (aspect * tan), p[1][1] = 1 / tan.
  const float tanX = 1.0f / view.projection[0][0], tanY = 1.0f / view.projection[1][1];
  const float normX = std::sqrt(1 + tanX * tanX), normY = std::sqrt(1 + tanY * tanY);
  // Distance from the centre to the side plane; the absolute value covers left and right at once.
  // With tanX 1, depth 10 and x 12 it is 2 / 1.41 = 1.41, so a radius of 2 stays and a radius of 1
  // is culled.
  if ((std::abs(bent.x) - depth * tanX) / normX > r) return false;
  if ((std::abs(bent.y) - depth * tanY) / normY > r) return false;
  return true;
}

void FramePlan::Build(int outputWidth, int outputHeight) {
  RenderRegistry& registry = RenderRegistry::Get();
  cameras.clear();
  items.clear();
  culled = 0;
  bend = CurrentWorldBend();

  for (Camera* camera : registry.cameras.Items()) {
    CameraView& view = cameras.emplace_back();
    SetupView(view, *camera, outputWidth, outputHeight);
  }
  std::sort(cameras.begin(), cameras.end(),
            [](const CameraView& a, const CameraView& b) { return CameraBefore(a.camera, b.camera); });

  for (CameraView& view : cameras) {
    const Camera& camera = *view.camera;
    // Set before the skip below, so a camera with an empty viewport still has a valid slice, of
    // zero items.
    view.firstItem = static_cast<uint32_t>(items.size());
    if (view.viewportWidth <= 0 || view.viewportHeight <= 0) continue;

    for (const MeshRenderer* renderer : registry.meshRenderers.Items()) {
      if (!renderer->mesh || !renderer->material || !renderer->mesh->IsValid() || renderer->mesh->TriangleCount() == 0)
        continue;
      if (!camera.SeesLayer(renderer->Owner().Layer())) continue;
      const engine::Matrix4& model = renderer->GetTransform().LocalToWorld();
      const Bounds& local = renderer->mesh->GetBounds();
      const engine::Vector3 center(view.view * model * engine::Vector4(local.Center(), 1));
      const float radius = glm::length(local.Extents()) * MaxAxisScale(model);
      if (!SphereVisible(view, camera, bend, center, radius)) {
        ++culled;
        continue;
      }
      DrawItem& item = items.emplace_back();
      item.kind = DrawKind::Mesh;
      item.queue = renderer->material->renderQueue;
      // The bias changes only the sorting, not the culling: a positive one counts as farther away,
      // so a transparent mesh draws earlier.
      item.viewDepth = -center.z + renderer->sortBias;
      item.mesh = renderer->mesh.get();
      item.material = renderer->material.get();
      item.renderer = renderer;
      item.model = model;
    }

    for (const BlobShadow* shadow : registry.blobShadows.Items()) {
      if (!camera.SeesLayer(shadow->Owner().Layer())) continue;
      const engine::Transform& transform = shadow->GetTransform();
      const engine::Vector3 position = transform.Position();
      const engine::Vector3 scale = transform.LossyScale();
      // Flat on the ground: keep only the yaw of the object.
      const engine::Vector3 forward = transform.Forward();
      // Zero when the object faces +z, a quarter turn when it faces +x.
      const float yaw = std::atan2(forward.x, forward.z);
      engine::Matrix4 model = glm::translate(engine::Matrix4(1.0f), position);
      model = glm::rotate(model, yaw, engine::Vector3(0, 1, 0));
      model = glm::scale(model, engine::Vector3(shadow->width * std::abs(scale.x), 1, shadow->length * std::abs(scale.z)));
      const engine::Vector3 center(view.view * engine::Vector4(position, 1));
      const float radius = 0.5f * std::max(shadow->width * std::abs(scale.x), shadow->length * std::abs(scale.z));
      if (!SphereVisible(view, camera, bend, center, radius)) {
        ++culled;
        continue;
      }
      DrawItem& item = items.emplace_back();
      item.kind = DrawKind::Shadow;
      item.queue = queue::kTransparent;
      item.viewDepth = -center.z;
      item.shadow = shadow;
      item.model = model;
    }

    if (const engine::ParticleSystem* particles = engine::ParticleSystem::Find()) {
      for (const engine::ParticleEmitter* emitter : particles->Emitters()) {
        // Emitters are not tested against the view; one with live particles is kept and sorted as
        // a whole by its own position.
        if (emitter->ParticleCount() == 0 || !camera.SeesLayer(emitter->Owner().Layer())) continue;
        const engine::Vector3 center(view.view * engine::Vector4(emitter->GetTransform().Position(), 1));
        DrawItem& item = items.emplace_back();
        item.kind = DrawKind::Particles;
        item.queue = queue::kTransparent;
        item.viewDepth = -center.z;
        item.emitter = emitter;
      }
    }

    view.itemCount = static_cast<uint32_t>(items.size()) - view.firstItem;
    std::sort(items.begin() + view.firstItem, items.end(), ItemBefore);
  }
}

}  // namespace engine::render
