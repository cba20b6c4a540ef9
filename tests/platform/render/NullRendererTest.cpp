// The headless renderer makes no GL call but plans the same frame, so the scene state can be checked.
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/render/FramePlan.h"

namespace {

using engine::Color;

// Tells a camera that is planned but draws nothing (0) from one that is not in the plan (-1).
// Cameras are matched by address, so the argument must be the component itself and not a copy.
int MeshesOf(const engine::render::RenderSystem& renderer, const engine::render::Camera& camera) {
  for (const engine::render::CameraView& view : renderer.LastPlan().cameras)
    if (view.camera == &camera) return static_cast<int>(view.itemCount);
  return -1;
}

// Both cameras stand at the origin. The main one takes all layers but 3, and with the inactive
// object and the one behind it gone, one mesh is left; the overlay takes layer 3 alone and gets
// OtherLayer. Views are ordered by rising depth, so -1 comes before 5.
TEST(NullRenderer, PlansCamerasByDepthAndKeepsOnlyLiveVisibleDrawings) {
  render_test::RenderScene scene(false);
  auto material = render_test::UnlitMaterial();
  engine::GameObject* shown = scene.AddMesh("Shown", render_test::ColoredCube({1, 0, 0, 1}), material, {0, 0, 5});
  engine::GameObject* other = scene.AddMesh("OtherLayer", render_test::ColoredCube({1, 0, 0, 1}), material, {0, 0, 5}, 3);
  engine::GameObject* hidden = scene.AddMesh("Hidden", render_test::ColoredCube({1, 0, 0, 1}), material, {0, 0, 5});
  engine::GameObject* behind = scene.AddMesh("Behind", render_test::ColoredCube({1, 0, 0, 1}), material, {0, 0, -5});
  hidden->SetActive(false);
  scene.MainCamera().cullingMask = ~(1u << 3);

  engine::GameObject* overlayObject = scene.Engine().CreateObject("Overlay");
  auto* overlay = overlayObject->AddComponent<engine::render::Camera>();
  overlay->depth = 5;
  overlay->cullingMask = 1u << 3;
  scene.MainCamera().depth = -1;
  scene.Frame();

  const engine::render::FramePlan& plan = scene.Renderer().LastPlan();
  ASSERT_EQ(plan.cameras.size(), 2u);
  EXPECT_EQ(plan.cameras[0].camera, &scene.MainCamera());
  EXPECT_EQ(plan.cameras[1].camera, overlay);
  EXPECT_EQ(MeshesOf(scene.Renderer(), scene.MainCamera()), 1);
  // The views share one items list and each marks its part with firstItem and itemCount, so an
  // index has to start from the view's own firstItem.
  EXPECT_EQ(plan.items[plan.cameras[0].firstItem].renderer, shown->GetComponent<engine::render::MeshRenderer>());
  EXPECT_EQ(MeshesOf(scene.Renderer(), *overlay), 1);
  EXPECT_GE(plan.culled, 1u);  // the one behind the camera
  (void)other;
  (void)behind;

  // Disabling the renderer or the camera takes it out; the components keep their state.
  shown->GetComponent<engine::render::MeshRenderer>()->SetEnabled(false);
  overlayObject->SetActive(false);
  scene.Frame();
  EXPECT_EQ(scene.Renderer().LastPlan().cameras.size(), 1u);
  // The main camera is still planned, with an empty share, hence 0 and not -1.
  EXPECT_EQ(MeshesOf(scene.Renderer(), scene.MainCamera()), 0);
  EXPECT_EQ(shown->GetComponent<engine::render::MeshRenderer>()->material, material);
}

TEST(NullRenderer, CullingAllowsForTheBend) {
  render_test::RenderScene scene(false);
  // Below the view at depth 100 (the view's half height there is 57.7), until the bend lifts it.
  scene.AddMesh("Far", render_test::ColoredCube({1, 0, 0, 1}), render_test::UnlitMaterial(), {0, -70, 100});
  scene.Frame();
  EXPECT_EQ(scene.Renderer().LastFrame().meshes, 0);
  auto* bend = scene.Engine().CreateObject("Bend")->AddComponent<engine::render::WorldBendController>();
  bend->bend = {0, 0.003f, 0, 0};  // lifts it by 30
  // The cube's height goes from -70 to -40, inside the half height of 57.7, so culling must test
  // the bent position and not the one in the transform.
  scene.Frame();
  EXPECT_EQ(scene.Renderer().LastFrame().meshes, 1);
}

TEST(NullRenderer, CaptureIsTheBackgroundAtTheAskedSize) {
  render_test::RenderScene scene(false);
  scene.MainCamera().backgroundColor = {0, 1, 0, 1};
  scene.Frame();
  engine::render::Texture picture;
  ASSERT_TRUE(scene.Renderer().CaptureScreen(60, 80, picture));
  EXPECT_EQ(picture.Width(), 60);
  EXPECT_EQ(picture.Height(), 80);
  // The last pixel shows that the fill reaches the far corner. The comparison can be exact because
  // no blending or filtering touches the colour.
  EXPECT_EQ(picture.GetPixel(59, 79), (Color{0, 1, 0, 1}));
  EXPECT_TRUE(scene.Renderer().IsHeadless());
  EXPECT_TRUE(scene.Renderer().HasFocus());
}

}  // namespace
