/*
 * Stands in for a GPU renderer by working from the frame's plan alone. BeginFrame takes the output
 * size from the device, and DrawPlanned only counts frames on the render targets. The capture
 * calls fill the picture with a background colour taken from the latest plan.
 */
#include "platform/render/NullRenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace engine::render {

void NullRenderSystem::BeginFrame(engine::Engine& engine) {
  const engine::Device& device = engine.GetDevice();
  // A device that reports no size leaves the previous or constructor size in force.
  if (device.ScreenWidth() > 0 && device.ScreenHeight() > 0) {
    width_ = device.ScreenWidth();
    height_ = device.ScreenHeight();
  }
}

void NullRenderSystem::DrawPlanned(engine::Engine&) {
  // A target shared by two planned cameras is counted twice.
  for (const CameraView& view : plan_.cameras)
    if (view.camera->targetTexture) view.camera->targetTexture->CountFrame();
}

bool NullRenderSystem::CaptureScreen(int width, int height, Texture& out) {
  if (width <= 0 || height <= 0) return false;
  if (out.Width() != width || out.Height() != height || out.Format() != TextureFormat::Rgba8)
    out.Resize(width, height, TextureFormat::Rgba8);
  out.Fill(BackgroundOfPlan());
  return true;
}

bool NullRenderSystem::ReadRenderTarget(const RenderTarget& target, Texture& out) {
  if (out.Width() != target.Width() || out.Height() != target.Height() || out.Format() != TextureFormat::Rgba8)
    out.Resize(target.Width(), target.Height(), TextureFormat::Rgba8);
  engine::Color background{0, 0, 0, 1};
  // The first camera in plan order that clears the colour of this target decides; with none, the
  // result is opaque black.
  for (const CameraView& view : plan_.cameras)
    if (view.camera->targetTexture.get() == &target && view.camera->clearMode != ClearMode::DepthOnly &&
        view.camera->clearMode != ClearMode::Nothing) {
      background = view.camera->backgroundColor;
      break;
    }
  out.Fill(background);
  return true;
}

}  // namespace engine::render
