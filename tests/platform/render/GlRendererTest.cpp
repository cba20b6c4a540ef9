// Offscreen checks of the OpenGL renderer: they need a display (xvfb-run) and skip without one.
#include <gtest/gtest.h>

#include "RenderTestScene.h"

namespace {

using engine::Color;
using engine::Vector3;
using render_test::Describe;
using render_test::NearColor;

const Color kRed{1, 0, 0, 1};
// This is the clear colour RenderScene gives its camera, so a pixel of this colour means nothing
// was drawn there; the two must change together.
const Color kBackground{0, 0, 0.5f, 1};

// The cube covers the middle of the picture and leaves the corners free, so one pixel of each
// tells a drawn mesh from a frame that was only cleared.
TEST(GlRenderer, ColouredMeshAppearsWhereTheCameraLooks) {
  RENDER_GPU_SCENE(scene);
  scene.AddMesh("Cube", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 5});
  scene.Frame();
  const engine::render::Texture picture = scene.Capture();
  ASSERT_EQ(picture.Width(), 96);
  ASSERT_EQ(picture.Height(), 160);
  const Color center = picture.GetPixel(48, 80);
  const Color corner = picture.GetPixel(2, 2);
  EXPECT_TRUE(NearColor(center, kRed)) << Describe(center);
  EXPECT_TRUE(NearColor(corner, kBackground)) << Describe(corner);
}

}  // namespace

namespace {

// The first capture proves that the quad is in view, so the background seen after the turn can
// only come from culling. Half a turn about y points the normal from -z to +z without moving the
// quad's centre.
TEST(GlRenderer, OneSidedFaceShowsOnlyFromTheFront) {
  RENDER_GPU_SCENE(scene);
  // The quad faces -z, towards the camera at the origin; seen from behind it is culled.
  engine::GameObject* quad =
      scene.AddMesh("Quad", render_test::FacingQuad(kRed), render_test::UnlitMaterial(), {0, 0, 3});
  quad->GetTransform().SetLocalScale({3, 3, 3});
  scene.Frame();
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(48, 80), kRed));
  quad->GetTransform().SetLocalEulerAngles({0, 180, 0});
  scene.Frame();
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(48, 80), kBackground));
}

// The mask holds one bit per layer, so clearing bit 7 hides the cube on layer 7. The second frame
// keeps only that bit, which shows that the mask hid the cube and not its placement or material.
TEST(GlRenderer, CullingMaskHidesALayer) {
  RENDER_GPU_SCENE(scene);
  scene.AddMesh("Hidden", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 5}, 7);
  scene.MainCamera().cullingMask = ~(1u << 7);
  scene.Frame();
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(48, 80), kBackground));
  scene.MainCamera().cullingMask = 1u << 7;
  scene.Frame();
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(48, 80), kRed));
}

// Fog blends linearly between fogStart and fogEnd and is held at both ends. With 10 and 30,
// distance 20 gives (20 - 10) / (30 - 10) = 0.5, half red and half green; 5 stays red and 40 is
// fully green.
TEST(GlRenderer, FogTakesTheFogColourWithDistance) {
  RENDER_GPU_SCENE(scene);
  // These settings belong to the whole process, not to the scene. Nothing is restored here because
  // RenderScene resets them when it is built and when it is destroyed.
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  settings.fog = true;
  settings.fogStart = 10;
  settings.fogEnd = 30;
  settings.fogColor = {0, 1, 0, 1};
  engine::GameObject* cube =
      scene.AddMesh("Cube", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 5});
  struct Case {
    float distance;  // of the front face
    Color expected;
  };
  for (const Case& c : {Case{5, kRed}, Case{20, {0.5f, 0.5f, 0, 1}}, Case{40, {0, 1, 0, 1}}}) {
    // Scaled with distance so it fills the same part of the picture.
    const float size = c.distance / 5;
    cube->GetTransform().SetLocalScale(Vector3(size));
    // The position is that of the cube's centre, so half its size is added to put the front face
    // at the distance under test: at 20 the size is 4 and the centre goes to 22.
    cube->GetTransform().SetPosition({0, 0, c.distance + 0.5f * size});
    scene.Frame();
    const Color seen = scene.Capture().GetPixel(48, 80);
    EXPECT_TRUE(NearColor(seen, c.expected)) << "at " << c.distance << ": " << Describe(seen);
  }
  // A material without fog keeps its colour at any distance.
  cube->GetComponent<engine::render::MeshRenderer>()->material->fog = false;
  // The cube still stands at distance 40 from the last case, where fog had replaced its colour
  // entirely.
  scene.Frame();
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(48, 80), kRed));
}

// Rows (from the top) where the red object shows in the centre column.
std::pair<int, int> RedRows(const engine::render::Texture& picture) {
  // Both stay -1 when no red is found. Both ends are inclusive, so the height is last - first + 1,
  // and a gap between red rows would count as part of the span.
  int first = -1, last = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    if (NearColor(picture.GetPixel(picture.Width() / 2, y), kRed, 0.2f)) {
      if (first < 0) first = y;
      last = y;
    }
  }
  return {first, last};
}

TEST(GlRenderer, BendMovesFarGeometryButNotNear) {
  RENDER_GPU_SCENE(scene);
  engine::GameObject* far =
      scene.AddMesh("Far", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 40});
  far->GetTransform().SetLocalScale({4, 4, 4});
  engine::GameObject* bendObject = scene.Engine().CreateObject("Bend");
  auto* controller = bendObject->AddComponent<engine::render::WorldBendController>();
  scene.Frame();
  const auto straight = RedRows(scene.Capture());
  // Without this check an empty picture would pass the equality checks below, since {-1, -1}
  // equals {-1, -1}.
  ASSERT_GE(straight.first, 0);

  // Down by 0.002 * 38^2 = 2.9 units at the front face, about 10 pixels here.
  controller->bend = {0, -0.002f, 0, 0};
  scene.Frame();
  const auto bent = RedRows(scene.Capture());
  ASSERT_GE(bent.first, 0);
  // Rows count downwards, so a larger first row means the cube moved down. The margin of 6 stays
  // below the expected 10 to leave room for rounding at the edges.
  EXPECT_GT(bent.first, straight.first + 6);

  // A bias past the object leaves it where it was; so does hiding the controller.
  controller->bend = {0, -0.002f, 0, 60};
  // The bias is the fourth component: 60 lies beyond the cube's back face at depth 42 (40 plus
  // half its size of 4), so no part of it bends.
  scene.Frame();
  EXPECT_EQ(RedRows(scene.Capture()), straight);
  // The bend that moved the cube before is put back first, so only the inactive controller can
  // explain a straight picture.
  controller->bend = {0, -0.002f, 0, 0};
  bendObject->SetActive(false);
  scene.Frame();
  EXPECT_EQ(RedRows(scene.Capture()), straight);
}

// orthographicSize is half the view's height, so 5 spreads 10 units over 160 rows, 16 rows a unit,
// and the cube of 4 units takes 64 rows at both distances. A perspective view would shrink it as
// it moves away.
TEST(GlRenderer, OrthographicCameraKeepsSizeAtAnyDistance) {
  RENDER_GPU_SCENE(scene);  // 160 rows: the view's 10 units high
  scene.MainCamera().projection = engine::render::Projection::Orthographic;
  scene.MainCamera().orthographicSize = 5;
  engine::GameObject* cube = scene.AddMesh("Cube", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 5});
  cube->GetTransform().SetLocalScale({4, 4, 4});
  for (float distance : {5.0f, 50.0f}) {
    cube->GetTransform().SetPosition({0, 0, distance});
    scene.Frame();
    const auto rows = RedRows(scene.Capture());
    EXPECT_NEAR(rows.second - rows.first + 1, 64, 2) << "at " << distance;
  }
}

}  // namespace

#include <stb_image.h>

#include <filesystem>

#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Window.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

#include <SDL.h>

namespace {

const Color kGreen{0, 1, 0, 1};

// CaptureScreen delivers the size asked for, while SaveScreenshot keeps the output's own size. The
// small picture has other proportions than the window (0.75 against 0.6), so the checks keep to
// the centre and a corner, which do not depend on exact placement.
TEST(GlRenderer, CaptureScalesTheFrameAndScreenshotsAreFullSizePngs) {
  RENDER_GPU_SCENE(scene, 480, 800);
  scene.AddMesh("Cube", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 5});
  scene.Frame();
  engine::render::Texture small;
  ASSERT_TRUE(scene.Renderer().CaptureScreen(60, 80, small));
  EXPECT_EQ(small.Width(), 60);
  EXPECT_EQ(small.Height(), 80);
  EXPECT_TRUE(NearColor(small.GetPixel(30, 40), kRed));
  EXPECT_TRUE(NearColor(small.GetPixel(1, 1), kBackground));

  plimbury_test::TempDir dir;
  const std::filesystem::path file = dir.Path() / "shot.png";
  ASSERT_TRUE(scene.Renderer().SaveScreenshot(file));
  int width = 0, height = 0, channels = 0;
  // stbi_info reads the size from the image header without decoding pixels, so this checks the
  // dimensions and not the picture itself.
  ASSERT_TRUE(stbi_info(file.string().c_str(), &width, &height, &channels));
  EXPECT_EQ(width, 480);
  EXPECT_EQ(height, 800);
}

// One canvas unit is two window pixels, and canvas y grows upwards while picture rows grow
// downwards. At depth 1.2 the cube fills the whole view, so red shows wherever the interface
// leaves a pixel uncovered.
TEST(GlRenderer, InterfaceDrawsOverTheWorldInCanvasPixelsWithClips) {
  RENDER_GPU_SCENE(scene);  // 96 x 160
  scene.AddMesh("Cube", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 1.2f});
  // A canvas of half the window's size: everything doubles. The list belongs to the interface layer.
  engine::render::UiDrawList ui;
  scene.Renderer().SetUiDrawList(&ui);
  ui.Clear(48, 80);
  const engine::render::UiRect clip{0, 0, 48, 20};  // the bottom quarter
  // The quad has the canvas's full height, but the clip keeps only y 0 to 20, which is rows 120 to
  // 159. Pixel (10, 60), at a canvas y of about 50, is inside the quad but outside the clip.
  ui.AddQuad({{0, 0, 24, 80}, nullptr, {0, 0, 1, 1}, kGreen, &clip});
  // A glyph-like R8 picture: only its alpha shows, in the quad's colour.
  engine::render::Texture mask(2, 1, engine::render::TextureFormat::R8);
  const uint8_t alpha[2] = {255, 0};
  mask.UpdateRegion(0, 0, 2, 1, alpha);
  mask.SetFilter(engine::render::TextureFilter::Nearest);
  // This covers window columns 48 to 95 and rows 0 to 39. Each of the two texels fills 24 columns,
  // so column 60 samples the opaque one and column 90 the one with alpha 0.
  ui.AddQuad({{24, 60, 24, 20}, &mask, {0, 0, 1, 1}, {1, 1, 1, 1}});
  scene.Frame();
  const engine::render::Texture picture = scene.Capture();
  // Rows counted from the top: the bottom quarter of the window is canvas y 0..20.
  EXPECT_TRUE(NearColor(picture.GetPixel(10, 150), kGreen)) << Describe(picture.GetPixel(10, 150));
  EXPECT_TRUE(NearColor(picture.GetPixel(10, 60), kRed)) << "clipped part shows the world";
  EXPECT_TRUE(NearColor(picture.GetPixel(60, 10), {1, 1, 1, 1})) << Describe(picture.GetPixel(60, 10));
  EXPECT_TRUE(NearColor(picture.GetPixel(90, 10), kRed)) << "transparent texels let the world through";

  // A glyph added to the atlas later reaches the GPU as a sub-rect upload.
  const uint8_t opaque = 255;
  // The draw list is not refilled: its command refers to the mask by pointer, so the next frame
  // draws the same quad with the new texel.
  mask.UpdateRegion(1, 0, 1, 1, &opaque);
  scene.Frame();
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(90, 10), {1, 1, 1, 1}));
  // The list was declared after the scene and is destroyed before it, so the renderer must let go
  // of its address first.
  scene.Renderer().SetUiDrawList(nullptr);
}

// Both cameras look at the same cube but draw to different places. The window camera's empty mask
// and the differing clear colours expose a mix-up: red or yellow in the window would mean that the
// live view had reached it.
TEST(GlRenderer, CameraWithRenderTargetDrawsOffscreen) {
  RENDER_GPU_SCENE(scene);
  scene.AddMesh("Cube", render_test::ColoredCube(kRed), render_test::UnlitMaterial(), {0, 0, 5});
  engine::GameObject* viewObject = scene.Engine().CreateObject("LiveView");
  auto* liveCamera = viewObject->AddComponent<engine::render::Camera>();
  liveCamera->clearMode = engine::render::ClearMode::Color;
  liveCamera->backgroundColor = {1, 1, 0, 1};
  liveCamera->targetTexture = std::make_shared<engine::render::RenderTarget>(60, 80);
  scene.MainCamera().cullingMask = 0;  // the window shows only the background
  scene.Frame();
  engine::render::Texture live;
  ASSERT_TRUE(scene.Renderer().ReadRenderTarget(*liveCamera->targetTexture, live));
  ASSERT_EQ(live.Width(), 60);
  EXPECT_TRUE(NearColor(live.GetPixel(30, 40), kRed));
  EXPECT_TRUE(NearColor(live.GetPixel(1, 1), {1, 1, 0, 1}));
  EXPECT_TRUE(NearColor(scene.Capture().GetPixel(48, 80), kBackground));
  // One Frame call draws the target once, and reading it back does not count as a draw.
  EXPECT_EQ(liveCamera->targetTexture->FramesDrawn(), 1u);
}

// The middle row looks at the horizon and must be nearly white. The top and bottom rows look only
// about 30 degrees up and down, where the colours are still partly blended, so they are checked by
// inequalities.
TEST(GlRenderer, SkyGradientAndTurningPanorama) {
  RENDER_GPU_SCENE(scene);
  auto sky = std::make_shared<engine::render::Material>("Sky", engine::render::ShaderKind::Sky);
  sky->SetColor("_TopColor", {0, 0, 1, 1});
  sky->SetColor("_HorizonColor", {1, 1, 1, 1});
  sky->SetColor("_BottomColor", {0, 0, 0, 1});
  engine::render::RenderSettings::Current().skyMaterial = sky;
  scene.MainCamera().clearMode = engine::render::ClearMode::Sky;
  scene.Frame();
  engine::render::Texture picture = scene.Capture();
  const Color top = picture.GetPixel(48, 0), middle = picture.GetPixel(48, 80), bottom = picture.GetPixel(48, 159);
  EXPECT_GT(top.b - top.r, 0.2f) << Describe(top);
  EXPECT_TRUE(NearColor(middle, {1, 1, 1, 1}, 0.1f)) << Describe(middle);
  EXPECT_LT(bottom.r, 0.8f) << Describe(bottom);

  // A panorama half red (u < 0.5), half green: turning the sky by 180 degrees swaps what is ahead.
  auto panorama = std::make_shared<engine::render::Texture>(2, 1);
  panorama->SetPixel(0, 0, kRed);
  panorama->SetPixel(1, 0, kGreen);
  panorama->SetFilter(engine::render::TextureFilter::Nearest);
  // The settings hold this same material object, so a texture or rotation set on it shows in the
  // next frame without assigning it again.
  sky->SetTexture("_MainTex", panorama);
  scene.Frame();
  const Color ahead = scene.Capture().GetPixel(40, 80);
  sky->SetFloat("_Rotation", 180);
  scene.Frame();
  const Color turned = scene.Capture().GetPixel(40, 80);
  // Which half lies ahead at first is left open. Only the swap counts, so either order passes and
  // two equal colours fail.
  EXPECT_TRUE((NearColor(ahead, kRed) && NearColor(turned, kGreen)) || (NearColor(ahead, kGreen) && NearColor(turned, kRed)))
      << Describe(ahead) << " then " << Describe(turned);
}

// The floor's top face lies at y = 0 (centre -0.5, height 1). From height 5 the view there is
// about 5.8 units high, so the floor of 20 units fills the picture.
TEST(GlRenderer, BlobShadowAndTransparentMeshesBlendOverTheWorld) {
  RENDER_GPU_SCENE(scene);
  // Looking down at a white floor.
  scene.MainCamera().GetTransform().SetPosition({0, 5, 0});
  scene.MainCamera().GetTransform().SetLocalEulerAngles({90, 0, 0});
  engine::GameObject* floor = scene.AddMesh("Floor", render_test::ColoredCube({1, 1, 1, 1}), render_test::UnlitMaterial(), {0, -0.5f, 0});
  floor->GetTransform().SetLocalScale({20, 1, 20});
  engine::GameObject* hero = scene.Engine().CreateObject("Shadow");
  hero->GetTransform().SetPosition({0, 0.05f, 0});
  auto* shadow = hero->AddComponent<engine::render::BlobShadow>();
  // Black at alpha 0.5 over white leaves 1 * (1 - 0.5) = 0.5 in the middle. The blob reaches 1
  // unit from its centre, while the corner pixel looks at a spot about 3 units away.
  shadow->color = {0, 0, 0, 0.5f};
  shadow->width = shadow->length = 2;
  scene.Frame();
  engine::render::Texture picture = scene.Capture();
  EXPECT_TRUE(NearColor(picture.GetPixel(48, 80), {0.5f, 0.5f, 0.5f, 1})) << Describe(picture.GetPixel(48, 80));
  EXPECT_TRUE(NearColor(picture.GetPixel(2, 2), {1, 1, 1, 1})) << "no shadow away from the blob";

  // The shadow has to go first, or the pane would blend over grey and the limits below would not
  // fit.
  shadow->SetEnabled(false);
  auto glass = render_test::UnlitMaterial({1, 0, 0, 0.5f});
  glass->MakeTransparent();
  glass->cullBackFaces = false;
  engine::GameObject* pane = scene.AddMesh("Pane", render_test::ColoredCube({1, 1, 1, 1}), glass, {0, 1, 0});
  pane->GetTransform().SetLocalScale({2, 0.01f, 2});
  scene.Frame();
  picture = scene.Capture();
  // Red at half over white: (1, 0.5, 0.5) once (the pane has two faces drawn: top and bottom).
  const Color seen = picture.GetPixel(48, 80);
  // Red stays 1 however many red layers cover white. Green falls to 0.5 after one layer and 0.25
  // after two, so the limits accept one or both faces but reject an opaque pane (0) and a missing
  // one (1).
  EXPECT_NEAR(seen.r, 1.0f, 0.06f);
  EXPECT_LT(seen.g, 0.55f);
  EXPECT_GT(seen.g, 0.2f);
}

// The rate of 0 leaves Emit(1) as the only source, and the lifetime of 10 seconds outlasts the
// single step of 1/60. At size 2 and depth 5 the particle covers the centre pixel.
TEST(GlRenderer, ParticlesShowAsCameraFacingQuads) {
  RENDER_GPU_SCENE(scene);
  scene.Engine().AddSystem(std::make_unique<engine::ParticleSystem>());
  engine::GameObject* effect = scene.Engine().CreateObject("Sparks");
  effect->GetTransform().SetPosition({0, 0, 5});
  auto* emitter = effect->AddComponent<engine::ParticleEmitter>();
  emitter->settings.startSpeed = {0, 0};
  emitter->settings.startSize = {2, 2};
  emitter->settings.startLifetime = {10, 10};
  emitter->settings.emissionRate = 0;
  // Additive blending would keep the background's 0.5 of blue and give (0, 1, 0.5), outside the
  // tolerance of 0.1.
  emitter->settings.additive = false;
  emitter->settings.startColor = kGreen;
  emitter->Play();
  emitter->Emit(1);
  scene.Frame();
  ASSERT_EQ(scene.Renderer().LastFrame().particleSystems, 1);
  const Color center = scene.Capture().GetPixel(48, 80);
  EXPECT_TRUE(NearColor(center, kGreen, 0.1f)) << Describe(center);
}

TEST(GlRenderer, WindowEventsReachTheEngineTheFocusListenersAndTheSink) {
  plimbury_test::ExpectErrors expected{"focus listener failed: listener fault"};
  RENDER_GPU_SCENE(scene);
  engine::render::Window* window = scene.Renderer().GetWindow();
  ASSERT_NE(window, nullptr);
  std::vector<bool> heard;
  scene.Renderer().Focus().AddListener([&](bool focus) { heard.push_back(focus); });
  // The exception must not escape HandleEvent: it becomes the logged error named at the top of the
  // test, and later events still have to be handled.
  scene.Renderer().Focus().AddListener([](bool) { throw std::runtime_error("listener fault"); });
  int sunk = 0;
  window->SetEventSink([&](const SDL_Event&) { ++sunk; });

  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  window->HandleEvent(event, &scene.Engine());
  window->HandleEvent(event, &scene.Engine());  // no change, no news
  EXPECT_FALSE(scene.Renderer().HasFocus());
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  window->HandleEvent(event, &scene.Engine());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));

  // F11 switches to full screen and back; the frame follows the window's size.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  window->HandleEvent(key, &scene.Engine());
  EXPECT_TRUE(window->IsFullscreen());
  window->HandleEvent(key, &scene.Engine());
  EXPECT_FALSE(window->IsFullscreen());
  // The window is created as not resizable, which does not stop a size set by the program. The new
  // size must reach the renderer, the capture and the device, whose screen width the scene had set
  // to 96.
  SDL_SetWindowSize(window->Handle(), 120, 200);
  window->PumpEvents(&scene.Engine());
  scene.Frame();
  EXPECT_EQ(scene.Renderer().OutputWidth(), 120);
  EXPECT_EQ(scene.Capture().Height(), 200);
  EXPECT_EQ(scene.Engine().GetDevice().ScreenWidth(), 120);

  EXPECT_FALSE(scene.Engine().QuitRequested());
  event.type = SDL_QUIT;
  window->HandleEvent(event, &scene.Engine());
  EXPECT_TRUE(scene.Engine().QuitRequested());
  // Six events are passed in by hand: three focus events, two keys and the quit. PumpEvents may
  // add real ones, so the count is only a lower bound.
  EXPECT_GE(sunk, 6);
}

}  // namespace
