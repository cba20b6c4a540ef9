#pragma once
// Frames the renderer reads back for someone else (the video recorder). The read goes into a pixel
// buffer and is handed over one frame later, so the frame never waits for the GPU to finish.
#include <cstdint>

namespace engine::render {

class FrameTap {
 public:
  virtual ~FrameTap() = default;
  // Asked before each frame is drawn: read this one back? tag comes back with its pixels.
  virtual bool WantsFrame(uint64_t& tag) = 0;
  // RGBA8, bottom row first, width * 4 bytes a row; valid only during the call (main thread).
  virtual void TakeFrame(const uint8_t* pixels, int width, int height, uint64_t tag) = 0;
};

}  // namespace engine::render
