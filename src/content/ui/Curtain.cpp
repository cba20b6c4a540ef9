/*
 * Builds a full-screen shutter that moves by scaling its height, in a closing form under a given
 * parent and an opening form on a canvas of its own. Both share one builder and one controller,
 * and differ in their starting scale and in the flag handed to the panel component.
 */
#include "content/ui/Curtain.h"

#include <memory>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/RunEffectPanel.h"

namespace game {
namespace {

constexpr engine::Color kCurtainColor{0.05f, 0.08f, 0.16f, 1};

// The shutter hangs from the top edge; its height (scale y) says how far down it is.
engine::ControllerHandle CurtainController() {
  static const engine::ControllerHandle controller = [] {
    auto close = std::make_shared<engine::AnimationClip>("Close");
    close->AddScale("", {{0, {1, 0, 1}}, {kCurtainSeconds, {1, 1, 1}}}, engine::KeyInterpolation::Smooth);
    auto open = std::make_shared<engine::AnimationClip>("Open");
    open->AddScale("", {{0, {1, 1, 1}}, {kCurtainSeconds, {1, 0, 1}}}, engine::KeyInterpolation::Smooth);
    auto states = std::make_shared<engine::AnimatorController>();
    // The default state has no clip, so the scale set by the builder holds until a trigger
    // arrives. Neither moving state has an exit, so the shutter rests where its clip ended.
    states->AddState("Still", nullptr)
        .AddState("Close", close)
        .AddState("Open", open)
        .AddTriggerTransition("*", "Close", "TriClose")
        .AddTriggerTransition("*", "Open", "TriOpen");
    return states;
  }();
  return controller;
}

engine::GameObject* BuildCurtain(engine::Engine& engine, engine::GameObject& parent, bool shut, bool opening) {
  engine::GameObject* curtain = engine.CreateObject("EffectPanel", &parent, false);
  auto* rect = curtain->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  // With the pivot on the top edge, scaling y moves only the bottom edge; a centred pivot would
  // shrink the shutter towards the middle of the screen.
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 0});
  // This matches the first key of the clip to come, 0 for closing and 1 for opening, so the
  // shutter does not jump when the clip starts.
  curtain->GetTransform().SetLocalScale({1, shut ? 1.0f : 0.0f, 1});
  auto* image = curtain->AddComponent<engine::ui::Image>();
  image->SetColor(kCurtainColor);
  image->SetRaycastTarget(false);  // the game under it takes its taps at once
  curtain->AddComponent<engine::Animator>()->SetController(CurtainController());
  curtain->AddComponent<RunEffectPanel>()->startOpen = opening;
  return curtain;
}

}  // namespace

engine::GameObject* BuildClosingCurtain(engine::Engine& engine, engine::GameObject& parent) {
  return BuildCurtain(engine, parent, false, false);
}

engine::GameObject* BuildOpeningCurtain(engine::Engine& engine) {
  // This canvas is destroyed 1.2 s after the call (0.9 for the clip and 0.3 to spare) and takes
  // the shutter with it, so the returned pointer must not be used beyond that.
  engine::GameObject* canvasObject = engine.CreateObject("CurtainCanvas");
  canvasObject->AddComponent<engine::ui::RectTransform>();
  canvasObject->AddComponent<engine::ui::Canvas>()->SetSortingOrder(100);  // over the pages and every box
  engine::GameObject* curtain = BuildCurtain(engine, *canvasObject, true, true);
  // Activated last, when the controller and startOpen are already set.
  curtain->SetActive(true);
  // The canvas goes with its shutter.
  engine.Destroy(canvasObject, kCurtainSeconds + 0.3f);
  return curtain;
}

}  // namespace game
