// The main camera's follower and its menu animation: the menu view in front of the hero, the sweep
// round behind him when play is pressed, and the running pose the follow starts from.
#include <memory>

#include "content/chaser/ChaserContent.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "runner/camera/CameraController.h"

namespace game {
namespace {

using engine::Vector3;

// Behind and above the hero, looking down the track (the camera looks along its +z).
const Vector3 kRunPoint{0, 5.6f, -9.2f};
const Vector3 kRunAngle{16, 0, 0};
// In front of the hero, a little to his left, looking back at him.
const Vector3 kMenuPoint{1.6f, 2.1f, 5.2f};
const Vector3 kMenuAngle{10, 197, 0};
// The sweep's halfway point, off to the side, so it goes round the hero rather than through him.
const Vector3 kSweepPoint{5.5f, 3.5f, -2.5f};
const Vector3 kSweepAngle{22, 294, 0};
// The sweep lasts as long as the hero's start-of-run clip.
constexpr float kSweepTime = 1.5f;

engine::ClipHandle PoseClip(const char* name, engine::WrapMode wrap, std::initializer_list<engine::VectorKey> points,
                            std::initializer_list<engine::VectorKey> angles) {
  auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
  clip->AddPosition("", points, engine::KeyInterpolation::Smooth);
  clip->AddRotation("", angles, engine::KeyInterpolation::Smooth);
  return clip;
}

engine::ControllerHandle CameraMenuController() {
  static const engine::ControllerHandle controller = [] {
    auto built = std::make_shared<engine::AnimatorController>();
    // The menu view breathes a little so the menu does not look frozen.
    const Vector3 driftPoint = kMenuPoint + Vector3(-0.3f, 0.1f, -0.2f);
    const Vector3 driftAngle = kMenuAngle + Vector3(1, -2, 0);
    built->AddState(CameraController::kMenuState,
                    PoseClip("CameraMenuIdle", engine::WrapMode::Loop,
                             {{0, kMenuPoint}, {3, driftPoint}, {6, kMenuPoint}},
                             {{0, kMenuAngle}, {3, driftAngle}, {6, kMenuAngle}}),
                    true);
    // The running pose is keyed at 360 so the turn keeps its direction; it reads back as 0.
    const Vector3 runAngleTurned = kRunAngle + Vector3(0, 360, 0);
    built->AddState("CameraMenuPlay", PoseClip("CameraMenuPlay", engine::WrapMode::Once,
                                               {{0, kMenuPoint}, {kSweepTime * 0.5f, kSweepPoint}, {kSweepTime, kRunPoint}},
                                               {{0, kMenuAngle},
                                                {kSweepTime * 0.5f, kSweepAngle},
                                                {kSweepTime, runAngleTurned}}));
    built->AddState(CameraController::kMenuRunState,
                    PoseClip("CameraMenuRun", engine::WrapMode::Loop, {{0, kRunPoint}, {1, kRunPoint}},
                             {{0, runAngleTurned}, {1, runAngleTurned}}),
                    true);
    built->SetDefaultState(CameraController::kMenuState);
    built->AddTriggerTransition(CameraController::kMenuState, "CameraMenuPlay", CameraController::kPlayTrigger);
    built->AddExitTransition("CameraMenuPlay", CameraController::kMenuRunState, 1);
    built->AddTriggerTransition("*", CameraController::kMenuState, "TriReset");
    return built;
  }();
  return controller;
}

}  // namespace

void AttachCameraController(engine::Engine& engine, engine::GameObject* mainCamera) {
  (void)engine;
  if (!mainCamera) {
    engine::Log::Error("AttachCameraController: no main camera object; the camera will not follow the hero");
    return;
  }
  auto* animator = mainCamera->GetComponent<engine::Animator>();
  if (!animator) animator = mainCamera->AddComponent<engine::Animator>();
  if (!animator->Controller()) animator->SetController(CameraMenuController());

  auto* camera = mainCamera->GetComponent<CameraController>();
  if (camera) return;
  camera = mainCamera->AddComponent<CameraController>();
  camera->timeFollow = 0.25f;
  camera->originPoint = kRunPoint;
  camera->originAngle = kRunAngle;
  camera->ResetPointAngle();
}

}  // namespace game
