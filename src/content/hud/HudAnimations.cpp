/*
 * Makes the animator controllers of the in-run widgets, with their clips written out in code.
 * Timer panels and boost buttons share one open and close state machine; the pop-up and the banner
 * each have a clip of their own. A clip finds its target by child name, so "TextXPoint" and
 * "Lines" have to match the names given where the widgets are built.
 */
#include "content/hud/HudAnimations.h"

#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace game {
namespace {

using engine::KeyInterpolation;

engine::ClipHandle OpenClip() {
  auto clip = std::make_shared<engine::AnimationClip>("HudOpen");
  // Grows past full size and settles back: scale 0.2 at the start, 1.08 at 0.175 s, 1 at 0.25 s.
  // The empty path means the animated object itself.
  clip->AddScale("", {{0, {0.2f, 0.2f, 1}}, {kHudOpenSeconds * 0.7f, {1.08f, 1.08f, 1}}, {kHudOpenSeconds, {1, 1, 1}}},
                 KeyInterpolation::Smooth);
  return clip;
}

std::shared_ptr<engine::AnimationClip> CloseClip() {
  auto clip = std::make_shared<engine::AnimationClip>("HudClose");
  clip->AddScale("", {{0, {1, 1, 1}}, {kHudCloseSeconds, {0, 0, 1}}}, KeyInterpolation::Smooth);
  return clip;
}

// Idle until opened; "TriOpen" and "TriClose" work from any state, so a panel closing can reopen.
engine::ControllerHandle OpenCloseController(engine::ClipHandle close) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", nullptr)
      .AddState("Open", OpenClip())
      .AddState("Shown", nullptr)
      .AddState("Close", std::move(close))
      .AddTriggerTransition("*", "Open", "TriOpen")
      .AddExitTransition("Open", "Shown")
      .AddTriggerTransition("*", "Close", "TriClose");
  return controller;
}

}  // namespace

engine::ControllerHandle TimerPanelController() {
  // Built at the first call and then shared by all timer panels.
  static const engine::ControllerHandle controller = OpenCloseController(CloseClip());
  return controller;
}

engine::ControllerHandle BoostButtonController() {
  static const engine::ControllerHandle controller = [] {
    // A close clip of its own: the event added to it must not fire when a timer panel closes.
    auto close = CloseClip();
    close->AddEvent(kHudCloseSeconds, "AddForeDown");
    return OpenCloseController(close);
  }();
  return controller;
}

engine::ControllerHandle PointPopupController() {
  static const engine::ControllerHandle controller = [] {
    auto rise = std::make_shared<engine::AnimationClip>("PointRise");
    rise->AddPosition("TextXPoint", {{0, {0, 0, 0}}, {kPopupRiseSeconds, {0, 50, 0}}}, KeyInterpolation::Smooth);
    rise->AddScale("TextXPoint", {{0, {1.4f, 1.4f, 1}}, {kPopupRiseSeconds * 0.4f, {1, 1, 1}}});
    auto built = std::make_shared<engine::AnimatorController>();
    built->AddState("Rise", rise);
    return engine::ControllerHandle(built);
  }();
  return controller;
}

engine::ControllerHandle BonusBannerController() {
  static const engine::ControllerHandle controller = [] {
    auto run = std::make_shared<engine::AnimationClip>("TextEffectBonusRoadRun");
    // Pops in to 1.25 at 0.2 s, settles at 1 by 0.35 s, holds until 1.7 s and shrinks away by 2 s.
    // Only "Lines" is scaled, so the band behind the words keeps its size.
    run->AddScale("Lines", {{0, {0, 0, 1}},
                            {0.2f, {1.25f, 1.25f, 1}},
                            {0.35f, {1, 1, 1}},
                            {kBannerSeconds - 0.3f, {1, 1, 1}},
                            {kBannerSeconds, {0, 0, 1}}},
                  KeyInterpolation::Smooth);
    run->AddEvent(kBannerSeconds, "DeactiveBox");
    auto built = std::make_shared<engine::AnimatorController>();
    // No exit transition: the clip's last event hides the banner, and showing it again restarts it.
    built->AddState("Idle", nullptr).AddState("TextEffectBonusRoadRun", run);
    return engine::ControllerHandle(built);
  }();
  return controller;
}

}  // namespace game
