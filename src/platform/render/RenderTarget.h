#pragma once
// An offscreen picture a camera draws into instead of the window (e.g. the small live view of a
// race). Read its pixels back through RenderSystem::ReadRenderTarget.
#include <cstdint>

namespace engine::render {

class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  uint64_t Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Frames drawn into it so far (the null renderer counts too).
  uint64_t FramesDrawn() const { return framesDrawn_; }
  void CountFrame() { ++framesDrawn_; }

 private:
  uint64_t id_;
  int width_, height_;
  uint64_t framesDrawn_ = 0;
};

}  // namespace engine::render
