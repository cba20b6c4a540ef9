// Frame time of the OpenGL renderer at 480 x 800: a scene of 300 meshes with fog and bend plus a
// full interface page, against an empty frame (clear and swap) in the same run, and the scene
// while it is recorded. Needs a display
// (xvfb-run with Mesa's software renderer); without one each benchmark reports an error and stops.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/WorldBendController.h"
#include "platform/sdk/WebmRecorder.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::Vector3;

// Engine-layer benchmarks do not link the game's mesh toolkit: small flat-shaded shapes here.
std::shared_ptr<engine::render::Mesh> Prism(float radius, float height, int sides, const Color& color, const Vector3& scale = {1, 1, 1}) {
  // Positions and normals run in parallel. Each face adds its own vertices, so neighbouring faces
  // never share a normal and the shading stays flat.
  std::vector<Vector3> positions, normals;
  std::vector<uint32_t> indices;
  auto corner = [&](int i, float y) {
    // The modulo makes corner(sides) the very same point as corner(0), so the ring closes without
    // a rounding gap. The half-step offset turns flat sides to the axes: with four sides the first
    // corner lies at 45 degrees, and a radius of sqrt(0.5) puts it at x = z = 0.5.
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i % sides) / sides + std::numbers::pi_v<float> / sides;
    return Vector3(radius * std::cos(a), y, radius * std::sin(a)) * scale;
  };
  auto face = [&](std::initializer_list<Vector3> points, const Vector3& normal) {
    // Indices count from the start of the whole mesh, so the vertex count must be taken before
    // this face's points are added.
    const auto base = static_cast<uint32_t>(positions.size());
    for (const Vector3& p : points) {
      positions.push_back(p);
      normals.push_back(normal);
    }
    // A fan around the first point, with the last two indices swapped: a quad gives 0, 2, 1 and 0,
    // 3, 2. In that order the edges' cross product points along the face normal, for sides and
    // caps alike, so a new face must list its points in the same sense as these.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {base, base + i + 1, base + i});
  };
  const float h = height * 0.5f;
  for (int i = 0; i < sides; ++i) {
    const Vector3 b0 = corner(i, -h), b1 = corner(i + 1, -h), t0 = corner(i, h), t1 = corner(i + 1, h);
    // Up the side crossed with along the ring points outwards. It is taken from the scaled
    // corners, so it stays perpendicular when x and z are scaled differently. Both edges need a
    // length above zero, or there is nothing to normalize.
    face({b0, b1, t1, t0}, glm::normalize(glm::cross(t0 - b0, b1 - b0)));
    face({Vector3(0, h * scale.y, 0), t0, t1}, {0, 1, 0});
    face({Vector3(0, -h * scale.y, 0), b1, b0}, {0, -1, 0});
  }
  auto mesh = std::make_shared<engine::render::Mesh>();
  mesh->SetPositions(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetIndices(std::move(indices));
  mesh->SetColor(color);
  return mesh;
}

// Member order matters. The engine receives pointers to the clock, device and store, so these are
// declared before it and outlive it. The textures come after the engine and are destroyed while it
// still owns the renderer.
struct RenderBench {
  plimbury_test::TempDir dir;
  engine::FixedClock clock{engine::LocalDateTime{2026, 12, 23, 12, 0, 0}};
  engine::Device device{engine::DeviceProfile{}, dir.Path()};
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
  engine::Engine engine{engine::EngineServices{&clock, &device, store.get(), nullptr, 1}};
  engine::render::RenderSystem* renderer = nullptr;
  engine::render::Camera* camera = nullptr;

  // Render settings are shared by the whole process, so they are reset here; otherwise the fog set
  // by BuildWorld would carry over into the next benchmark.
  RenderBench() {
    engine::render::RenderSettings::Reset();
    engine::render::WindowOptions options;  // 480 x 800, vsync off
    options.hidden = true;
    auto system = engine::render::CreateRenderSystem(false, options);
    // Leaves renderer and camera null. Each benchmark must check renderer before it uses the
    // bench.
    if (!system) return;
    // The engine takes ownership; renderer is only a borrowed pointer, valid as long as the engine
    // lives.
    renderer = engine.AddSystem(std::move(system));
    engine::GameObject* cameraObject = engine.CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({0, 4, -6});
    cameraObject->GetTransform().SetLocalEulerAngles({12, 0, 0});
    camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->clearMode = engine::render::ClearMode::Color;
    camera->farClip = 200;
  }

  void BuildWorld() {
    engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
    settings.fog = true;
    settings.fogStart = 70;
    settings.fogEnd = 130;
    engine.CreateObject("Bend")->AddComponent<engine::render::WorldBendController>()->bend = {0.001f, -0.002f, 10, 10};
    auto lit = std::make_shared<engine::render::Material>("Lit", engine::render::ShaderKind::Lit);
    const float boxRadius = std::sqrt(0.5f);  // a four-sided prism of this radius is a unit box
    const std::shared_ptr<engine::render::Mesh> shapes[] = {
        Prism(boxRadius, 0.2f, 4, {0.4f, 0.4f, 0.45f, 1}, {3, 1, 10}),     // track slab
        Prism(boxRadius, 1.2f, 8, {0.9f, 0.2f, 0.2f, 1}, {1.5f, 1, 0.4f}),  // barrier (cut corners)
        Prism(0.3f, 0.08f, 12, {1, 0.8f, 0.1f, 1}),                        // coin
        Prism(boxRadius, 8, 8, {0.6f, 0.55f, 0.7f, 1}, {4, 1, 4}),          // building (cut corners)
        Prism(0.3f, 1.8f, 10, {0.2f, 0.5f, 0.9f, 1}),                      // figure
    };
    for (int i = 0; i < 300; ++i) {
      engine::GameObject* object = engine.CreateObject("Prop");
      const float lane = static_cast<float>(i % 5) - 2.0f;
      // Five props make a row and rows are 3 units apart: prop 13 stands at x = 3, y = 4, z = 6.
      // The buildings are 8 high and centred on their origin, so raising them by 4 puts their foot
      // at 0. The last row is at z = 177, beyond the fog's end but within the camera's far clip.
      object->GetTransform().SetPosition({lane * 3.0f, (i % 5 == 3) ? 4.0f : 0.0f, static_cast<float>(i / 5) * 3.0f});
      object->AddComponent<engine::render::MeshRenderer>(shapes[i % 5], lit);
    }
  }

  // A page: a background, 40 images from one atlas and 20 labels of 12 glyph quads each.
  engine::render::Texture atlas{512, 512, engine::render::TextureFormat::R8};
  engine::render::Texture icons{256, 256};
  void FillInterface() {
    engine::render::UiDrawList& ui = renderer->UiList();
    ui.Clear(480, 800);
    ui.AddQuad({{0, 700, 480, 100}, nullptr, {0, 0, 1, 1}, {0, 0, 0, 0.4f}});
    // Eight columns and five rows at a pitch of 60: image 13 lands at x = 300, y = 460 and takes
    // the atlas cell at (0.25, 0.25). The last row ends at 696, just short of the background at
    // 700.
    for (int i = 0; i < 40; ++i)
      ui.AddQuad({{static_cast<float>(i % 8) * 60.0f, static_cast<float>(i / 8) * 60.0f + 400, 56, 56}, &icons,
                  {0.25f * (i % 4), 0.25f * (i % 4), 0.25f, 0.25f}, {1, 1, 1, 1}});
    // The atlas is cut into 32 x 32 cells of 16 texels, so each glyph is drawn at its own size.
    // The last label ends at 378, clear of the images that begin at 400.
    for (int label = 0; label < 20; ++label)
      for (int glyph = 0; glyph < 12; ++glyph)
        ui.AddQuad({{20.0f + glyph * 18.0f, 20.0f + label * 18.0f, 16, 16}, &atlas,
                    {glyph / 32.0f, label / 32.0f, 1 / 32.0f, 1 / 32.0f}, {1, 1, 1, 1}});
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  RenderBench bench;
  if (!bench.renderer) {
    state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
    return;
  }
  // BuildWorld and FillInterface are never called here, so the step carries only the engine, the
  // window and the camera's clear.
  for (auto _ : state) bench.engine.Step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SceneFrame(benchmark::State& state) {
  RenderBench bench;
  if (!bench.renderer) {
    state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
    return;
  }
  bench.BuildWorld();
  for (auto _ : state) {
    bench.FillInterface();  // the interface layer refills its list each frame
    bench.engine.Step(1.0f / 60);
  }
  // These counters describe the last frame drawn, not an average over the run.
  state.counters["meshes"] = bench.renderer->LastFrame().meshes;
  state.counters["culled"] = bench.renderer->LastFrame().culled;
  state.counters["uiCommands"] = bench.renderer->LastFrame().uiCommands;
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same scene while it is recorded to WebM (read back a frame late, encoded on its own thread).
// Target: at most 1.3 times BM_SceneFrame.
void BM_SceneFrameRecording(benchmark::State& state) {
  RenderBench bench;
  if (!bench.renderer) {
    state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
    return;
  }
  bench.BuildWorld();
  bench.engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null));
  auto* recorder = bench.engine.AddSystem(std::make_unique<engine::sdk::WebmRecorder>(bench.dir.Path() / "videos"));
  // One frame passes before recording starts, outside the timed loop.
  bench.engine.Step(1.0f / 60);
  if (!recorder->Start()) {
    state.SkipWithError("recording is not possible here (FFmpeg without VP9 or Opus)");
    return;
  }
  for (auto _ : state) {
    bench.FillInterface();
    bench.engine.Step(1.0f / 60);
  }
  // The finished recording may not be there when Stop returns, so the engine keeps stepping until
  // the recorder reports one. This happens after the timed loop and does not count towards the
  // frame time.
  recorder->Stop();
  while (!recorder->LastRecording()) bench.engine.Step(1.0f / 60);
  state.counters["videoBytes"] = static_cast<double>(recorder->LastRecording()->bytes);
  state.counters["videoSeconds"] = recorder->LastRecording()->seconds;
}
BENCHMARK(BM_SceneFrameRecording)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
