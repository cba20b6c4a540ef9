/*
 * Builds the small engine scenes, meshes and materials that the renderer tests share, and compares
 * the colours they produce. A scene picks a hidden GPU window or the null renderer, hands it to
 * the engine and then adds a camera; tests add meshes, step a frame and read the picture back. The
 * process-wide render settings are reset at both ends of a scene's life. If no GPU renderer can be
 * made, the scene has neither renderer nor camera, so readiness must be checked before it is used.
 */
#include "RenderTestScene.h"

#include <cmath>
#include <cstdio>

#include <SDL.h>

#include "platform/render/NullRenderSystem.h"
#include "platform/render/RenderRegistry.h"

// Under the leak checker: SDL's D-Bus connection keeps a buffer until exit by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace render_test {

// The static runs the init once and remembers a failure too. No quit is paired with it, so SDL's
// count for the video subsystem stays above zero while windows come and go.
bool KeepVideoOpen() {
  static const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  return opened;
}

using engine::Color;
using engine::Vector3;

std::shared_ptr<engine::render::Mesh> ColoredCube(const Color& color) {
  auto mesh = std::make_shared<engine::render::Mesh>();
  std::vector<Vector3> positions, normals;
  std::vector<uint32_t> indices;
  // Each face: normal n, axes u and v with cross(u, v) == n so the winding faces out.
  const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                               {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                               {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  for (const auto& face : faces) {
    const Vector3 n = face[0], u = face[1] * 0.5f, v = face[2] * 0.5f, c = n * 0.5f;
    // Taken before the corners are added, so it is the index of this face's first one: 0, 4, up to
    // 20. Faces share no corners because each needs its own flat normal, which gives 24 vertices
    // and 36 indices.
    const auto base = static_cast<uint32_t>(positions.size());
    for (const Vector3& p : {c - u - v, c + u - v, c + u + v, c - u + v}) {
      positions.push_back(p);
      normals.push_back(n);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
  mesh->SetPositions(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetIndices(std::move(indices));
  mesh->SetColor(color);
  return mesh;
}

std::shared_ptr<engine::render::Mesh> FacingQuad(const Color& color) {
  auto mesh = std::make_shared<engine::render::Mesh>();
  mesh->SetPositions({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // The winding agrees with the normals: for the first triangle, (0, 1, 0) x (1, 1, 0) = (0, 0,
  // -1). The opposite order would make culling hide the front.
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  mesh->SetColor(color);
  return mesh;
}

std::shared_ptr<engine::render::Material> UnlitMaterial(const Color& tint) {
  auto material = std::make_shared<engine::render::Material>("Unlit", engine::render::ShaderKind::Unlit);
  material->SetColor(tint);
  return material;
}

// Alpha is not compared, so a wrong alpha in a captured pixel goes unnoticed here.
bool NearColor(const Color& a, const Color& b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(const Color& c) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return text;
}

RenderScene::RenderScene(bool gpu, int width, int height) {
  engine::render::RenderSettings::Reset();
  std::unique_ptr<engine::render::RenderSystem> renderer;
  if (gpu) {
    engine::render::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.resizable = false;
    if (engine::render::DisplayAvailable()) {
      KeepVideoOpen();
      renderer = engine::render::CreateRenderSystem(false, options);
    }
    // Leaves renderer_ and camera_ null, so Renderer() and MainCamera() must not be used unless
    // Ready() is true.
    if (!renderer) return;
  } else {
    renderer = std::make_unique<engine::render::NullRenderSystem>(width, height);
  }
  bare_.Engine().GetDevice().SetScreenSize(width, height);
  // Ownership moves to the engine; renderer_ is a borrowed pointer that is good only while bare_
  // lives.
  renderer_ = bare_.Engine().AddSystem(std::move(renderer));
  engine::GameObject* cameraObject = bare_.Engine().CreateObject("Camera");
  camera_ = cameraObject->AddComponent<engine::render::Camera>();
  camera_->clearMode = engine::render::ClearMode::Color;
  camera_->backgroundColor = {0, 0, 0.5f, 1};
}

RenderScene::~RenderScene() { engine::render::RenderSettings::Reset(); }

engine::GameObject* RenderScene::AddMesh(const char* name, std::shared_ptr<engine::render::Mesh> mesh,
                                         std::shared_ptr<engine::render::Material> material, const Vector3& position,
                                         int layer) {
  engine::GameObject* object = Engine().CreateObject(name);
  // The layer is a bit number, not a mask: layer 7 is matched by a cullingMask with 1u << 7.
  object->SetLayer(layer);
  object->GetTransform().SetPosition(position);
  object->AddComponent<engine::render::MeshRenderer>(std::move(mesh), std::move(material));
  return object;
}

engine::render::Texture RenderScene::Capture() {
  engine::render::Texture picture;
  // EXPECT is needed because gtest's fatal ASSERT macros only work in functions that return void.
  EXPECT_TRUE(renderer_->CaptureScreen(renderer_->OutputWidth(), renderer_->OutputHeight(), picture));
  return picture;
}

}  // namespace render_test
