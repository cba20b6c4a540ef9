// A small runner-like scene through every pass at the game's window size: sky, fogged and bent
// track, props, a blob shadow, particles and an interface strip. Checks regions, not pixels.
// Set PLIMBURY_RENDER_DEMO=/path/shot.png to keep the picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestScene.h"
#include "platform/render/BlobShadow.h"

namespace {

using engine::Color;

// Makes a new material on each call, so the meshes do not share one.
std::shared_ptr<engine::render::Material> Lit() { return std::make_shared<engine::render::Material>("Lit", engine::render::ShaderKind::Lit); }

// The average colour of a band of rows (from the top).
Color BandAverage(const engine::render::Texture& picture, int fromRow, int toRow) {
  double r = 0, g = 0, b = 0;
  // Counts the sampled pixels. Every fourth column is read, so 50 rows of a 480 wide picture give
  // 6000 samples; an empty band would divide by zero.
  int n = 0;
  for (int y = fromRow; y < toRow; ++y)
    for (int x = 0; x < picture.Width(); x += 4, ++n) {
      const Color c = picture.GetPixel(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

TEST(DemoScene, EveryPassTogetherLooksLikeARunner) {
  RENDER_GPU_SCENE(scene, 480, 800);
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  settings.fogColor = {0.8f, 0.75f, 0.7f, 1};
  auto sky = std::make_shared<engine::render::Material>("Sky", engine::render::ShaderKind::Sky);
  sky->SetColor("_TopColor", {0.2f, 0.45f, 0.9f, 1});
  // The horizon takes the fog colour so that distant, fogged track blends into the sky.
  sky->SetColor("_HorizonColor", settings.fogColor);
  settings.skyMaterial = sky;
  engine::render::Camera& camera = scene.MainCamera();
  camera.clearMode = engine::render::ClearMode::Sky;
  camera.GetTransform().SetPosition({0, 4, -6});
  camera.GetTransform().SetLocalEulerAngles({15, 0, 0});
  scene.Engine().CreateObject("Bend")->AddComponent<engine::render::WorldBendController>()->bend = {0.0015f, -0.002f, 5, 5};

  const auto slab = render_test::ColoredCube({0.35f, 0.35f, 0.4f, 1});
  const auto barrier = render_test::ColoredCube({0.9f, 0.25f, 0.2f, 1});
  const auto building = render_test::ColoredCube({0.65f, 0.6f, 0.75f, 1});
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* track = scene.AddMesh("Track", slab, Lit(), {0, -0.25f, i * 6.0f});
    // Pieces are scaled to 6 along z and placed 6 apart, so they join into one strip.
    track->GetTransform().SetLocalScale({9, 0.5f, 6});
    for (float side : {-9.0f, 9.0f}) {
      engine::GameObject* house = scene.AddMesh("House", building, Lit(), {side, 4, i * 6.0f});
      // Heights cycle through 8, 11 and 14.
      house->GetTransform().SetLocalScale({5, 8 + (i % 3) * 3.0f, 5});
    }
    // Picks i = 2, 6, 10 and so on up to 26, seven barriers, with x cycling through 3, -3 and 0.
    if (i % 4 == 2) scene.AddMesh("Barrier", barrier, Lit(), {(i % 3 - 1) * 3.0f, 0.6f, i * 6.0f});
  }
  // The hero has no mesh, so it adds to the shadow count only.
  scene.Engine().CreateObject("Hero")->AddComponent<engine::render::BlobShadow>();
  engine::render::UiDrawList& ui = scene.Renderer().UiList();
  ui.Clear(480, 800);
  // Interface y grows upwards while picture rows are counted from the top, so y from 740 to 800
  // covers rows 0 to 60.
  ui.AddQuad({{0, 740, 480, 60}, nullptr, {0, 0, 1, 1}, {0, 0, 0, 0.6f}});
  scene.Frame();
  const engine::render::Texture picture = scene.Capture();
  if (const char* keep = std::getenv("PLIMBURY_RENDER_DEMO")) scene.Renderer().SaveScreenshot(keep);

  const Color interfaceBand = BandAverage(picture, 0, 50);
  // Starts at row 70, clear of the strip's edge at 60, so the two bands do not mix.
  const Color skyBand = BandAverage(picture, 70, 110);
  const Color trackBand = BandAverage(picture, 700, 790);
  EXPECT_LT(interfaceBand.r + interfaceBand.g + interfaceBand.b, skyBand.r + skyBand.g + skyBand.b) << "the strip darkens";
  EXPECT_GT(skyBand.b, skyBand.r) << "blue sky at the top: " << render_test::Describe(skyBand);
  EXPECT_LT(trackBand.b, 0.6f) << "grey track at the bottom: " << render_test::Describe(trackBand);
  // The scene holds 30 track pieces, 60 houses and 7 barriers, 97 in all, so the bound leaves room
  // for some not being drawn.
  EXPECT_GT(scene.Renderer().LastFrame().meshes, 60);
  EXPECT_EQ(scene.Renderer().LastFrame().shadows, 1);
}

}  // namespace
