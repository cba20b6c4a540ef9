// The world program's light, texture and fog, worked out per vertex where that gives the same
// picture: checked against the values the material and settings ask for.
#include <gtest/gtest.h>

#include "RenderTestScene.h"

namespace {

using engine::Color;
using engine::Vector3;
using render_test::Describe;
using render_test::NearColor;

const Color kWhite{1, 1, 1, 1};

// A quad filling the middle of the picture, facing the camera.
engine::GameObject* AddFacingQuad(render_test::RenderScene& scene, std::shared_ptr<engine::render::Material> material,
                                  const Color& color = kWhite) {
  engine::GameObject* quad = scene.AddMesh("Quad", render_test::FacingQuad(color), std::move(material), {0, 0, 3});
  quad->GetTransform().SetLocalScale({3, 3, 3});
  return quad;
}

TEST(WorldShading, DirectionalLightAndAmbientOnALitFace) {
  RENDER_GPU_SCENE(scene);
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  settings.ambientColor = {0.2f, 0.2f, 0.2f, 1};
  settings.lightColor = {0.5f, 0.5f, 0.5f, 1};
  AddFacingQuad(scene, std::make_shared<engine::render::Material>("Lit", engine::render::ShaderKind::Lit));
  struct Case {
    Vector3 lightTravels;
    float expected;
  };
  // Towards the face: full light; grazing at 60 degrees: half; from behind: ambient only.
  for (const Case& c : {Case{{0, 0, 1}, 0.7f}, Case{{0.866f, 0, 0.5f}, 0.45f}, Case{{0, 0, -1}, 0.2f}}) {
    settings.lightDirection = c.lightTravels;
    scene.Frame();
    const Color seen = scene.Capture().GetPixel(48, 80);
    EXPECT_TRUE(NearColor(seen, {c.expected, c.expected, c.expected, 1}, 0.03f))
        << "light along " << c.lightTravels.x << "," << c.lightTravels.z << ": " << Describe(seen);
  }
}

TEST(WorldShading, TextureShowsUprightTintedAndAnUntexturedMaterialIsFlat) {
  RENDER_GPU_SCENE(scene);
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  auto material = render_test::UnlitMaterial({1, 1, 0, 1});  // a yellow tint keeps red and green
  AddFacingQuad(scene, material);
  scene.Frame();
  engine::render::Texture picture = scene.Capture();
  EXPECT_TRUE(NearColor(picture.GetPixel(48, 50), {1, 1, 0, 1})) << Describe(picture.GetPixel(48, 50));

  // Top row red, bottom row green: the top of the quad shows the top of the picture.
  auto texture = std::make_shared<engine::render::Texture>(1, 2);
  texture->SetPixel(0, 0, red);
  texture->SetPixel(0, 1, green);
  texture->SetFilter(engine::render::TextureFilter::Nearest);
  material->SetTexture("_MainTex", texture);
  scene.Frame();
  picture = scene.Capture();
  EXPECT_TRUE(NearColor(picture.GetPixel(48, 50), red)) << Describe(picture.GetPixel(48, 50));
  EXPECT_TRUE(NearColor(picture.GetPixel(48, 110), green)) << Describe(picture.GetPixel(48, 110));
}

TEST(WorldShading, FogMixesTowardsItsColourButAdditiveLightFadesOut) {
  RENDER_GPU_SCENE(scene);  // background (0, 0, 0.5)
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  settings.fog = true;
  settings.fogColor = {0, 1, 0, 1};
  auto material = render_test::UnlitMaterial();
  AddFacingQuad(scene, material, {1, 0, 0, 1});
  struct Case {
    float fogStart, fogEnd;
    engine::render::BlendMode blend;
    Color expected;
  };
  const Case cases[] = {
      {1, 5, engine::render::BlendMode::Opaque, {0.5f, 0.5f, 0, 1}},      // half way through the fog
      {1, 5, engine::render::BlendMode::Additive, {0.5f, 0, 0.5f, 1}},    // half the light, added to the background
      {3.5f, 3.5f, engine::render::BlendMode::Opaque, {1, 0, 0, 1}},      // a wall of fog behind the quad
      {2.5f, 2.5f, engine::render::BlendMode::Opaque, {0, 1, 0, 1}},      // and in front of it
  };
  for (const Case& c : cases) {
    settings.fogStart = c.fogStart;
    settings.fogEnd = c.fogEnd;
    material->blend = c.blend;
    scene.Frame();
    const Color seen = scene.Capture().GetPixel(48, 80);
    EXPECT_TRUE(NearColor(seen, c.expected)) << c.fogStart << ".." << c.fogEnd << ": " << Describe(seen);
  }
}

}  // namespace
