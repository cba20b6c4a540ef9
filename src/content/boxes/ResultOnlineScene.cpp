/*
 * Builds a small 3D stage with its own camera, backdrop, turning glow, stand and an empty point
 * for the hero model. ColorBGWinLose on the root holds the win and loss colours together with the
 * two materials they apply to. The scene is then handed to the page and, when present, to the
 * opponent panel's RunEffectViewEnemy. The page's panelViewEnemy and containUIPlay are read during
 * the build, so they must be set beforehand.
 */
#include "content/boxes/ResultOnlineScene.h"

#include <memory>

#include "content/mesh/MeshBuilder.h"
#include "content/pages/PageStage.h"
#include "misc/ColorBGWinLose.h"
#include "online/race/RunEffectViewEnemy.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;

// Far below the track, clear of the other pages' stages.
constexpr Vector3 kResultStage{0, -3000, 1200};
// The hero stands in the upper part of the screen, above the result box.
constexpr Vector3 kResultEye{0, -0.55f, -6.8f};

// Fog and bend are switched off so the backdrop keeps its plain colour and flat shape, and the
// background queue has it drawn before ordinary geometry.
std::shared_ptr<engine::render::Material> BackdropMaterial() {
  auto made = std::make_shared<engine::render::Material>("ResultBackdrop", engine::render::ShaderKind::Unlit);
  made->fog = false;
  made->bend = false;
  made->renderQueue = engine::render::queue::kBackground;
  return made;
}

// A 60 by 60 square whose normal points to -z, towards the camera. The vertices are white so that
// the colour can come from the material.
std::shared_ptr<engine::render::Mesh> BackdropMesh() {
  mesh::MeshBuilder b;
  constexpr float kHalf = 30;
  b.AddQuad({-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {kHalf, kHalf, 0}, {-kHalf, kHalf, 0}, {0, 0, -1}, {1, 1, 1, 1});
  return b.Build();
}

// A slow sway either side of facing the camera, so the pose never stands frozen.
engine::ControllerHandle SwayController() {
  // The turn goes from 160 to 200 degrees and back in 5 seconds, 20 either side of 180. The first
  // and last keys are equal, so the loop has no jump.
  auto clip = std::make_shared<engine::AnimationClip>("Sway", engine::WrapMode::Loop);
  clip->AddCurve("", engine::AnimatedProperty::RotationY,
                 engine::AnimationCurve{{0, 160, engine::KeyInterpolation::Smooth},
                                        {2.5f, 200, engine::KeyInterpolation::Smooth},
                                        {5, 160, engine::KeyInterpolation::Smooth}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Sway", clip, true);
  return controller;
}

}  // namespace

engine::GameObject* BuildResultOnlineScene(engine::Engine& engine, PageMainGame& page) {
  engine::GameObject* scene = engine.CreateObject(kResultOnlineSceneName, nullptr, false);
  scene->GetTransform().SetPosition(kResultStage);
  engine::GameObject* cameraObject = engine.CreateObject("Camera", scene);
  // The camera position is given with the stage's own offset added, while the children below use
  // local positions. Moving the stage through kResultStage therefore moves both.
  pages::StageCamera(*cameraObject, kResultStage + kResultEye, 0, kResultLoseBackground);

  auto* colours = scene->AddComponent<ColorBGWinLose>();
  colours->winBackground = kResultWinBackground;
  colours->loseBackground = kResultLoseBackground;
  colours->winGlow = kResultWinGlow;
  colours->loseGlow = kResultLoseGlow;
  // Own materials: the other pages' glow keeps its colour.
  colours->matBackground = BackdropMaterial();
  // The glow material is shared between pages, so it is cloned before a win or loss colour is put
  // on it.
  colours->matGlow = pages::GlowMaterial()->Clone();

  engine::GameObject* backdrop = pages::Model(engine, "Background", scene, BackdropMesh(), colours->matBackground);
  backdrop->GetTransform().SetLocalPosition({0, 0, 24});
  // Depth sets the layers: the hero point at 0, the glow at 16 and the backdrop at 24, seen from a
  // camera at -6.8. The glow must stay nearer than the backdrop to be visible.
  engine::GameObject* glow = pages::Model(engine, "Glow", scene,
                                          pages::RayBurst(16, 14, {0.6f, 0.6f, 0.6f, 1}, {0.14f, 0.14f, 0.14f, 1}),
                                          colours->matGlow);
  glow->GetTransform().SetLocalPosition({0, 1.2f, 16});
  glow->AddComponent<engine::Animator>()->SetController(pages::TurnController("", 2, 30));
  pages::Stand(engine, scene, {0, 0, 0}, 0.95f, {0.93f, 0.93f, 0.97f, 1}, {0.55f, 0.57f, 0.66f, 1});

  engine::GameObject* point = engine.CreateObject("PointModel", scene);
  // Half a turn faces the point to the camera. It is also the middle of the sway, which drives
  // this same object's rotation once the animator runs.
  point->GetTransform().SetLocalEulerAngles({0, 180, 0});
  point->AddComponent<engine::Animator>()->SetController(SwayController());

  page.parentResultOnline = ObjectRef(scene);
  // The page keeps the scene in any case; without the panel or its effect, the effect's three
  // references are simply not filled in.
  if (engine::GameObject* panelView = page.panelViewEnemy.Get()) {
    if (auto* effect = panelView->GetComponent<RunEffectViewEnemy>()) {
      effect->parentResultOnline = ObjectRef(scene);
      effect->pointResultModel = ObjectRef(point);
      effect->containUIPlay = page.containUIPlay;
    }
  }
  return scene;
}

}  // namespace game
