/*
 * Gives a star a short twirl that repeats at random intervals. AddTitleStarTwirl puts an animator
 * on it and hands that animator to a CallAniRandom, which carries the range of waiting times; the
 * controller is built once and shared.
 */
#include "content/mainpage/MenuIdleMotion.h"

#include <memory>

#include "misc/CallAniRandom.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {

constexpr float kTwirlSeconds = 0.7f;

engine::ControllerHandle TwirlController() {
  static const engine::ControllerHandle controller = [] {
    auto twirl = std::make_shared<engine::AnimationClip>("Twirl");
    // A full turn ends in the pose it began with, and the scale, 1.6 at 0.35 s, is back to 1, so
    // returning to Rest shows no jump.
    twirl->AddRotation("", {{0, {0, 0, 0}}, {kTwirlSeconds, {0, 0, -360}}}, engine::KeyInterpolation::Smooth);
    twirl->AddScale("", {{0, {1, 1, 1}}, {kTwirlSeconds * 0.5f, {1.6f, 1.6f, 1}}, {kTwirlSeconds, {1, 1, 1}}},
                    engine::KeyInterpolation::Smooth);
    auto states = std::make_shared<engine::AnimatorController>();
    // TriPlay leads only out of Rest, so it cannot cut a running twirl short.
    states->AddState("Rest", nullptr)
        .AddState("Twirl", twirl)
        .AddTriggerTransition("Rest", "Twirl", "TriPlay")
        .AddExitTransition("Twirl", "Rest");
    return states;
  }();
  return controller;
}

}  // namespace

void AddTitleStarTwirl(engine::GameObject& star) {
  auto* animator = star.AddComponent<engine::Animator>();
  animator->SetController(TwirlController());
  auto* idle = star.AddComponent<CallAniRandom>();
  idle->myAnimator = animator;
  idle->timeRandom = {2, 6};
}

}  // namespace game
