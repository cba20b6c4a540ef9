#pragma once
// Draws the frame: every live camera in depth order (sky, background queue, opaque world, then the
// transparent world back to front: meshes, blob shadows, particles), then the interface draw list
// over the whole window. Two kinds: the OpenGL one with a window, and the null one for headless runs,
// which plans the same frame (what each camera would draw) and makes no GL call.
//
// Add it with engine.AddSystem(std::unique_ptr<RenderSystem>(...)) so GetSystem<RenderSystem>()
// finds it, before the input system (its PollInput pumps the window's events). It draws in EndFrame,
// after every system's Render hook, so the interface list filled in any Render hook shows the same frame.
#include <filesystem>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/render/FocusState.h"
#include "platform/render/FramePlan.h"
#include "platform/render/FrameTap.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/Window.h"

namespace engine::render {

class RenderTarget;
class Texture;

struct FrameStats {
  uint64_t frame = 0;     // frames drawn so far
  int cameras = 0;        // cameras that drew
  int meshes = 0;         // mesh drawings (all cameras)
  int shadows = 0;
  int particleSystems = 0;
  int culled = 0;
  int uiCommands = 0;
};

class RenderSystem : public engine::EngineSystem {
 public:
  const char* Name() const override { return "render"; }
  // Frames the engine steps without drawing (catching up on a slow window) are not drawn.
  void EndFrame(engine::Engine& engine) override;
  bool RunsWhileHeld() const override { return true; }

  // Plans and draws one frame now (EndFrame calls it).
  void DrawFrame(engine::Engine& engine);

  virtual bool IsHeadless() const = 0;
  // The window, or null when headless.
  virtual Window* GetWindow() { return nullptr; }
  // Pixel size of the output (the window's drawable; headless: the device's screen size).
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  // Whether the window is in front (always, headless), and its change notices.
  bool HasFocus() { return Focus().HasFocus(); }
  virtual FocusState& Focus() = 0;

  // The interface layer's drawing for this frame: a list it owns (SetUiDrawList; it must outlive
  // the renderer or be unset), then this renderer's own list on top (overlays such as debug text),
  // each cleared and refilled by its owner every frame.
  void SetUiDrawList(const UiDrawList* list) { externalUiList_ = list; }
  const UiDrawList* ExternalUiDrawList() const { return externalUiList_; }
  UiDrawList& UiList() { return uiList_; }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0; }
  virtual void SetVSync(bool) {}

  // The last frame drawn, scaled to width x height (RGBA8, top row first). Headless, the picture is
  // the background colour of the first camera that clears, as nothing is drawn.
  virtual bool CaptureScreen(int width, int height, Texture& out) = 0;
  // What the camera drew into the target in the last frame, at the target's size (RGBA8).
  virtual bool ReadRenderTarget(const RenderTarget& target, Texture& out) = 0;
  // The last frame at full size as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& path);

  // Frames read back for a tap (only a window has frames to give); null stops it. FlushFrameTap
  // hands over a read still pending, before the tap goes.
  virtual bool CanTapFrames() const { return false; }
  void SetFrameTap(FrameTap* tap) {
    if (tap_ && tap != tap_) FlushFrameTap();
    tap_ = tap;
  }
  virtual void FlushFrameTap() {}

  const FramePlan& LastPlan() const { return plan_; }
  const FrameStats& LastFrame() const { return stats_; }

 protected:
  // Before the plan: bring the output size up to date.
  virtual void BeginFrame(engine::Engine&) {}
  // Draw the planned frame (the plan and the interface list are ready).
  virtual void DrawPlanned(engine::Engine& engine) = 0;
  // The colour a headless capture shows.
  engine::Color BackgroundOfPlan() const;

  FramePlan plan_;
  FrameStats stats_;
  UiDrawList uiList_;
  const UiDrawList* externalUiList_ = nullptr;
  int targetFrameRate_ = 60;
  FrameTap* tap_ = nullptr;
};

// The renderer for this run: headless gives the null renderer; otherwise a window is opened. Null
// (with an error line) when no window or OpenGL 3.3 context can be had.
std::unique_ptr<RenderSystem> CreateRenderSystem(bool headless, const WindowOptions& options = {});

}  // namespace engine::render
