/*
 * Runs a frame the same way for both renderers: the base class plans it, the derived class draws
 * it, and the counts are then taken from that plan. EndFrame leads into DrawFrame, which refills
 * plan_, and BackgroundOfPlan reads whatever plan was built last. The remaining code saves the
 * last frame as a picture and decides which renderer a run gets.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderSystem.h"
#include "platform/render/NullRenderSystem.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"

namespace engine::render {

void RenderSystem::EndFrame(engine::Engine& engine) {
  if (engine.Drawing()) DrawFrame(engine);
}

void RenderSystem::DrawFrame(engine::Engine& engine) {
  BeginFrame(engine);
  // The plan takes its size from the output, so building it before BeginFrame could lay out a
  // just-resized window at its old size.
  plan_.Build(OutputWidth(), OutputHeight());
  DrawPlanned(engine);

  stats_.frame++;
  stats_.cameras = static_cast<int>(plan_.cameras.size());
  // Counted anew from the plan, not from GL calls: items Mesh, Mesh, Shadow give 2 meshes, 1
  // shadow and 0 particle systems.
  stats_.meshes = stats_.shadows = stats_.particleSystems = 0;
  for (const DrawItem& item : plan_.items) {
    if (item.kind == DrawKind::Mesh) ++stats_.meshes;
    else if (item.kind == DrawKind::Shadow) ++stats_.shadows;
    else ++stats_.particleSystems;
  }
  stats_.culled = static_cast<int>(plan_.culled);
  stats_.uiCommands = static_cast<int>(uiList_.Commands().size() +
                                       (externalUiList_ ? externalUiList_->Commands().size() : 0));
}

engine::Color RenderSystem::BackgroundOfPlan() const {
  for (const CameraView& view : plan_.cameras) {
    const Camera& camera = *view.camera;
    // A camera with a target texture leaves the output untouched, so its colour says nothing about
    // the screen.
    if (camera.targetTexture) continue;
    if (camera.clearMode == ClearMode::Color) return camera.backgroundColor;
    if (camera.clearMode == ClearMode::Sky) {
      const RenderSettings& settings = RenderSettings::Current();
      // With a sky material there is no single sky colour to return, so the fog colour stands in
      // for it.
      return settings.skyMaterial ? settings.fogColor : camera.backgroundColor;
    }
  }
  return {0, 0, 0, 1};
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
  if (IsHeadless())
    engine::Log::Warning("Screenshot: headless, so the picture holds only the background colour");
  Texture picture;
  if (!CaptureScreen(OutputWidth(), OutputHeight(), picture)) {
    engine::Log::Errorf("Screenshot: nothing to capture for %s", path.string().c_str());
    return false;
  }
  if (!WritePng(path, picture)) return false;
  engine::Log::Infof("Screenshot: %dx%d written to %s", picture.Width(), picture.Height(), path.string().c_str());
  return true;
}

std::unique_ptr<RenderSystem> CreateRenderSystem(bool headless, const WindowOptions& options) {
  if (headless) return std::make_unique<NullRenderSystem>(options.width, options.height);
  // Null at either step is passed on to the caller; the window moves into the renderer, which
  // needs it open first.
  std::unique_ptr<Window> window = Window::Open(options);
  if (!window) return nullptr;
  auto renderer = GlRenderSystem::Create(std::move(window));
  if (renderer) renderer->SetTargetFrameRate(options.targetFrameRate);
  return renderer;
}

}  // namespace engine::render
