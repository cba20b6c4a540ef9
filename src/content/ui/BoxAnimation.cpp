/*
 * Builds animator controllers that open and close a panel by scaling it, and fits boxes with one.
 * A trigger starts the open or close clip from any state; the open clip runs on into the resting
 * state, while the close clip has no exit and ends by firing the event that hides the box.
 */
#include "content/ui/BoxAnimation.h"

#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "ui/boxes/DeactiveMessageBox.h"

namespace game {

engine::ControllerHandle ScaleBoxController(const ScaleBoxStates& states,
                                            std::initializer_list<engine::VectorKey> openKeys, float closeSeconds,
                                            const engine::Vector3& closedScale) {
  auto open = std::make_shared<engine::AnimationClip>(std::string(states.open));
  open->AddScale("", openKeys, engine::KeyInterpolation::Smooth);
  auto close = std::make_shared<engine::AnimationClip>(std::string(states.close));
  close->AddScale("", {{0, {1, 1, 1}}, {closeSeconds, closedScale}}, engine::KeyInterpolation::Smooth);
  // The event shares its time with the last scale key, so the box is hidden only once it has
  // shrunk fully.
  close->AddEvent(closeSeconds, "DeactiveBox");

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(states.hidden, nullptr)
      .AddState(states.open, open)
      .AddState(states.shown, nullptr)
      .AddState(states.close, close)
      .AddTriggerTransition("*", states.open, "TriOpen")
      .AddExitTransition(states.open, states.shown)
      .AddTriggerTransition("*", states.close, "TriClose");
  return controller;
}

engine::ControllerHandle MessageBoxController() {
  // Built on the first call and then handed to every box, so a change to it reaches them all. The
  // open keys overshoot: 0.6 at 0 s, 1.05 at 0.175 s, 1 at 0.25 s.
  static const engine::ControllerHandle controller = ScaleBoxController(
      ScaleBoxStates{},
      {{0, {0.6f, 0.6f, 1}}, {kBoxOpenSeconds * 0.7f, {1.05f, 1.05f, 1}}, {kBoxOpenSeconds, {1, 1, 1}}},
      kBoxCloseSeconds, {0.6f, 0.6f, 1});
  return controller;
}

engine::Animator* AddBoxAnimation(engine::GameObject& box) {
  auto* animator = box.GetComponent<engine::Animator>();
  // Existing components are reused, so calling this twice on a box does not double them.
  if (!animator) animator = box.AddComponent<engine::Animator>();
  animator->SetController(MessageBoxController());
  animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  if (!box.GetComponent<DeactiveMessageBox>()) box.AddComponent<DeactiveMessageBox>();
  return animator;
}

}  // namespace game
