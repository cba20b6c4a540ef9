#pragma once
// The headless renderer: plans every frame as the GPU one does (so tests can ask what a camera
// would draw) and makes no GL call. Captures show the background colour.
#include "platform/render/RenderSystem.h"

namespace engine::render {

class NullRenderSystem final : public RenderSystem {
 public:
  // The output follows the device's screen size from the first frame on.
  explicit NullRenderSystem(int width = 480, int height = 800) : width_(width), height_(height) {}

  bool IsHeadless() const override { return true; }
  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }
  FocusState& Focus() override { return focus_; }

  bool CaptureScreen(int width, int height, Texture& out) override;
  bool ReadRenderTarget(const RenderTarget& target, Texture& out) override;

 protected:
  void BeginFrame(engine::Engine& engine) override;
  void DrawPlanned(engine::Engine& engine) override;

 private:
  int width_, height_;
  FocusState focus_;
};

}  // namespace engine::render
