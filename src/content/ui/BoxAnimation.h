#pragma once
// The opening and closing of the message boxes: "TriOpen" grows a box in, "TriClose" shrinks it
// and its last frame calls DeactiveBox, which hides it. The animators run on real frame time, so
// boxes opened over the paused game still open and close.
#include <initializer_list>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

namespace game {

inline constexpr float kBoxOpenSeconds = 0.25f;
inline constexpr float kBoxCloseSeconds = 0.2f;

// A panel that grows in on "TriOpen" (from any state) through the open keys, rests, and shrinks to
// closedScale on "TriClose", its last frame calling DeactiveBox. The state names are given so a
// panel keeps the names its readers wait for.
struct ScaleBoxStates {
  const char* hidden = "Hidden";  // the default state
  const char* open = "Open";
  const char* shown = "Shown";
  const char* close = "Close";
};
engine::ControllerHandle ScaleBoxController(const ScaleBoxStates& states,
                                            std::initializer_list<engine::VectorKey> openKeys, float closeSeconds,
                                            const engine::Vector3& closedScale);

// States "Hidden" (the default), "Open", "Shown" and "Close"; shared by every box.
engine::ControllerHandle MessageBoxController();
// Gives a box its animator (unscaled, the shared controller) and the component that hides it.
engine::Animator* AddBoxAnimation(engine::GameObject& box);

}  // namespace game
