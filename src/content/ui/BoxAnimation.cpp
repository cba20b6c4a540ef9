#include "content/ui/BoxAnimation.h"

#include <memory>

#include "platform/anim/AnimationClip.h"
#include "ui/DeactiveMessageBox.h"

namespace game {
namespace {

engine::ControllerHandle BuildController() {
  auto open = std::make_shared<engine::AnimationClip>("BoxOpen");
  open->AddScale("", {{0, {0.6f, 0.6f, 1}}, {kBoxOpenSeconds * 0.7f, {1.05f, 1.05f, 1}}, {kBoxOpenSeconds, {1, 1, 1}}},
                 engine::KeyInterpolation::Smooth);
  auto close = std::make_shared<engine::AnimationClip>("BoxClose");
  close->AddScale("", {{0, {1, 1, 1}}, {kBoxCloseSeconds, {0.6f, 0.6f, 1}}}, engine::KeyInterpolation::Smooth);
  close->AddEvent(kBoxCloseSeconds, "DeactiveBox");

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Hidden", nullptr)
      .AddState("Open", open)
      .AddState("Shown", nullptr)
      .AddState("Close", close)
      .AddTriggerTransition("*", "Open", "TriOpen")
      .AddExitTransition("Open", "Shown")
      .AddTriggerTransition("*", "Close", "TriClose");
  return controller;
}

}  // namespace

engine::ControllerHandle MessageBoxController() {
  static const engine::ControllerHandle controller = BuildController();
  return controller;
}

engine::Animator* AddBoxAnimation(engine::GameObject& box) {
  auto* animator = box.GetComponent<engine::Animator>();
  if (!animator) animator = box.AddComponent<engine::Animator>();
  animator->SetController(MessageBoxController());
  animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  if (!box.GetComponent<DeactiveMessageBox>()) box.AddComponent<DeactiveMessageBox>();
  return animator;
}

}  // namespace game
