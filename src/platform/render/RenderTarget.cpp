#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <atomic>

#include "platform/render/GpuReleaseQueue.h"

namespace engine::render {
namespace {

uint64_t NextTargetId() {
  // Render targets share the texture id space on the GPU side, so they count from the top.
  static std::atomic<uint64_t> next{~uint64_t{0} >> 1};
  return next.fetch_add(1);
}

}  // namespace

RenderTarget::RenderTarget(int width, int height)
    : id_(NextTargetId()), width_(std::max(1, width)), height_(std::max(1, height)) {}

RenderTarget::~RenderTarget() { gpu_release::TextureReleased(id_); }

}  // namespace engine::render
