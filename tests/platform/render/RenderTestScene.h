#pragma once
// Small scenes for the renderer's tests: an engine with a renderer (GPU under a display, or the
// null one), a camera, and helpers for coloured boxes and pixel checks.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldBendController.h"
#include "support/EngineFixture.h"

namespace render_test {

// A unit cube centred on the origin, one colour, flat faces.
std::shared_ptr<engine::render::Mesh> ColoredCube(const engine::Color& color);
// A square in the xy plane facing -z (towards a camera at negative z), side 1.
std::shared_ptr<engine::render::Mesh> FacingQuad(const engine::Color& color);
std::shared_ptr<engine::render::Material> UnlitMaterial(const engine::Color& tint = {});

// The GL driver is unloaded when SDL's video closes, taking its symbols with it, so its one-time
// allocations would show as leaks of an unknown module. Tests keep video open for the whole run.
bool KeepVideoOpen();

bool NearColor(const engine::Color& a, const engine::Color& b, float tolerance = 0.06f);
std::string Describe(const engine::Color& c);

// Engine + renderer + one camera at the origin looking along +z.
class RenderScene {
 public:
  // gpu: open a hidden window (tests skip when that fails); else the null renderer.
  RenderScene(bool gpu, int width = 96, int height = 160);
  ~RenderScene();

  bool Ready() const { return renderer_ != nullptr; }
  engine::Engine& Engine() { return bare_.Engine(); }
  engine::render::RenderSystem& Renderer() { return *renderer_; }
  engine::render::Camera& MainCamera() { return *camera_; }

  engine::GameObject* AddMesh(const char* name, std::shared_ptr<engine::render::Mesh> mesh,
                              std::shared_ptr<engine::render::Material> material, const engine::Vector3& position,
                              int layer = 0);
  void Frame() { bare_.Step(1.0f / 60); }
  // The window's picture after the last frame.
  engine::render::Texture Capture();

 private:
  plimbury_test::BareEngine bare_;
  engine::render::RenderSystem* renderer_ = nullptr;
  engine::render::Camera* camera_ = nullptr;
};

// Skips the test when no window can be opened here.
#define RENDER_GPU_SCENE(scene, ...)                                                                 \
  render_test::RenderScene scene(true __VA_OPT__(, ) __VA_ARGS__);                                  \
  if (!scene.Ready()) GTEST_SKIP() << "no display with OpenGL 3.3 here (run under xvfb-run); skipped"

}  // namespace render_test
