#pragma once
// The opening and closing of the message boxes: "TriOpen" grows a box in, "TriClose" shrinks it
// and its last frame calls DeactiveBox, which hides it. The animators run on real frame time, so
// boxes opened over the paused game still open and close.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

namespace game {

inline constexpr float kBoxOpenSeconds = 0.25f;
inline constexpr float kBoxCloseSeconds = 0.2f;

// States "Hidden" (the default), "Open", "Shown" and "Close"; shared by every box.
engine::ControllerHandle MessageBoxController();
// Gives a box its animator (unscaled, the shared controller) and the component that hides it.
engine::Animator* AddBoxAnimation(engine::GameObject& box);

}  // namespace game
