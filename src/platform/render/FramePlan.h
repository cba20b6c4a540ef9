#pragma once
// The CPU half of a frame, shared by the GPU and the null renderer: which cameras draw, in which
// order, and for each the drawings it sees (layer mask, live, not culled), sorted for drawing.
// Its vectors keep their capacity between frames, so a steady scene allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/WorldBend.h"

namespace engine::render {

class Camera;
class Mesh;
class Material;
class MeshRenderer;
class BlobShadow;
struct RenderSettings;
}  // namespace engine::render
namespace engine {
class ParticleEmitter;
}
namespace engine::render {

enum class DrawKind : uint8_t { Mesh, Shadow, Particles };

struct DrawItem {
  DrawKind kind = DrawKind::Mesh;
  int queue = 0;
  float viewDepth = 0;  // distance in front of the camera, for back-to-front sorting
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const MeshRenderer* renderer = nullptr;
  const BlobShadow* shadow = nullptr;
  const engine::ParticleEmitter* emitter = nullptr;
  engine::Matrix4 model{1.0f};
};

struct CameraView {
  Camera* camera = nullptr;
  int outputWidth = 0, outputHeight = 0;  // of the window or the camera's render target
  int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;  // pixels, origin bottom left
  engine::Matrix4 view{1.0f}, projection{1.0f};
  uint32_t firstItem = 0, itemCount = 0;  // into FramePlan::items
};

struct FramePlan {
  std::vector<CameraView> cameras;
  std::vector<DrawItem> items;
  WorldBend bend;
  // Items culled this frame, all cameras (for tests and stats).
  uint32_t culled = 0;

  // Fills the plan for an output of the given size (the window's drawable size).
  void Build(int outputWidth, int outputHeight);
};

// True when a sphere (view space centre and radius) can show in the camera's view after the bend.
bool SphereVisible(const CameraView& view, const Camera& camera, const WorldBend& bend, const engine::Vector3& center,
                   float radius);

}  // namespace engine::render
