#pragma once
// The OpenGL renderer. The cameras draw into an offscreen picture of the window's size, the
// interface goes on top, and the picture is copied to the window and shown; captures read that
// picture, so they work at any time after a frame.
#include <memory>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/GlResources.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"

namespace engine::render {

struct DrawItem;
class Material;

class GlRenderSystem final : public RenderSystem {
 public:
  // Null (logged) when the shaders cannot be built on this context.
  static std::unique_ptr<GlRenderSystem> Create(std::unique_ptr<Window> window);
  ~GlRenderSystem() override;

  void PollInput(engine::Engine& engine) override;

  bool IsHeadless() const override { return false; }
  Window* GetWindow() override { return window_.get(); }
  int OutputWidth() const override { return window_->DrawableWidth(); }
  int OutputHeight() const override { return window_->DrawableHeight(); }
  FocusState& Focus() override { return window_->Focus(); }
  void SetVSync(bool vsync) override { window_->SetVSync(vsync); }

  bool CaptureScreen(int width, int height, Texture& out) override;
  bool ReadRenderTarget(const RenderTarget& target, Texture& out) override;

  // Skip copying the picture to the window and swapping (offscreen tests and benchmarks may still
  // want the swap, so it is on by default).
  void SetPresent(bool present) { present_ = present; }
  bool CanTapFrames() const override { return true; }
  void FlushFrameTap() override;

 protected:
  void BeginFrame(engine::Engine& engine) override;
  void DrawPlanned(engine::Engine& engine) override;

 private:
  explicit GlRenderSystem(std::unique_ptr<Window> window);
  bool BuildPrograms();
  void DrawCamera(const CameraView& view);
  void DrawSky(const CameraView& view, const Material& sky);
  // World drawings are instanced: one instance record per item of the camera, in item order;
  // a run of items with the same mesh and material is one draw.
  void BuildInstances(const CameraView& view);
  void DrawMesh(const CameraView& view, const DrawItem& item, size_t firstInstance, size_t count);
  void DrawShadow(const CameraView& view, const DrawItem& item, size_t instance);
  // Particles: every emitter of a camera is laid out in one buffer, then drawn in sorted order.
  void BuildParticleQuads(const CameraView& view);
  void DrawParticles(const CameraView& view, const DrawItem& item, size_t range);
  void DrawInterface(const UiDrawList& list);
  void SetFrameUniforms(const GlProgram& program, const CameraView& view);
  void ApplyMaterialState(const Material& material);
  // The world programs' fog factor as a line in depth (off: no fog).
  void SetFogLine(const GlProgram& program, bool fog);
  void UseProgram(const GlProgram& program);
  bool ReadPixels(GLuint framebuffer, int width, int height, Texture& out);
  // The tap's reads: two pixel buffers taking turns, each handed over the frame after its read.
  void ReadForTap(int width, int height);
  struct TapRead {
    GLuint buffer = 0;
    size_t bytes = 0;
    int width = 0, height = 0;
    uint64_t tag = 0;
    bool pending = false;
  };
  void DeliverTapRead(TapRead& read);
  TapRead tapReads_[2];
  int nextTapRead_ = 0;

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlResources> resources_;
  GlProgram worldProgram_, untexturedProgram_, shadowProgram_, particleProgram_, skyProgram_, uiProgram_;
  GlTarget sceneTarget_, captureTarget_;
  Mesh shadowQuad_;
  GLuint uiVao_ = 0, uiVertexBuffer_ = 0, uiIndexBuffer_ = 0;
  size_t uiVertexCapacity_ = 0, uiIndexCapacity_ = 0;
  struct ParticleVertex {
    float viewPosition[3];
    float uv[2];
    uint8_t color[4];
  };
  struct IndexRange {
    uint32_t first = 0, count = 0;
  };
  GLuint particleVao_ = 0, particleVertexBuffer_ = 0, particleIndexBuffer_ = 0;
  size_t particleVertexCapacity_ = 0, particleIndexCapacity_ = 0;
  std::vector<ParticleVertex> particleVertices_;
  std::vector<uint32_t> particleIndices_;
  std::vector<IndexRange> particleRanges_;  // one per particle item of the camera, in item order
  std::vector<GlInstance> instances_;
  size_t instanceCapacity_ = 0;  // bytes in the instance buffer
  GLuint currentProgram_ = 0;
  const Material* boundMaterial_ = nullptr;  // whose state and uniforms the world program holds
  uint64_t boundMaterialVersion_ = 0;
  // Triangle corners drawn since the last glFlush of this frame (see DrawMesh).
  size_t cornersSinceFlush_ = 0;
  static constexpr size_t kFlushEveryCorners = 6000;
  bool present_ = true;
  bool drewFrame_ = false;
};

}  // namespace engine::render
