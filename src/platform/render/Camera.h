#pragma once
// A view of the world. Every live camera draws each frame, in order of depth (lower first), the
// renderers whose layer is in its culling mask, into the window or into its render target.
// The camera looks along its object's forward axis (+z), with +y up.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/RenderRegistry.h"
#include "platform/core/Math.h"

namespace engine::render {

class RenderTarget;

enum class Projection : uint8_t { Perspective, Orthographic };
enum class ClearMode : uint8_t {
  Sky,        // the render settings' sky material, or the background colour when there is none
  Color,      // the background colour
  DepthOnly,  // keeps what earlier cameras drew
  Nothing,
};

// Part of the output, in 0..1 of its width and height, origin bottom left.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera final : public engine::Component {
  ENGINE_COMPONENT(Camera)

  Camera() = default;
  ~Camera() override;

  Projection projection = Projection::Perspective;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height, world units
  float nearClip = 0.3f;
  float farClip = 1000;
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn
  float depth = 0;
  ClearMode clearMode = ClearMode::Sky;
  engine::Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  ViewportRect viewport;
  std::shared_ptr<RenderTarget> targetTexture;  // none: the window

  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

  // World to view space (right-handed, looking down -z) and view to clip space.
  engine::Matrix4 ViewMatrix() const;
  engine::Matrix4 ProjectionMatrix(float aspect) const;
  // A world point in viewport coordinates (0..1, origin bottom left) and its depth in front of the
  // camera; depth <= 0 means behind. Ignores the world bend.
  engine::Vector3 WorldToViewportPoint(const engine::Vector3& world, float aspect) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot registrySlot_;
};

}  // namespace engine::render
