#pragma once
// The clips of the in-run widgets: timer panels and boost buttons open with "TriOpen" and close
// with "TriClose" (a boost button's close ends in AddForeDown), pop-ups rise, and the bonus-road
// banner plays "TextEffectBonusRoadRun" once and hides itself.
#include "platform/anim/AnimatorController.h"

namespace game {

inline constexpr float kHudOpenSeconds = 0.25f;
inline constexpr float kHudCloseSeconds = 0.3f;
inline constexpr float kPopupRiseSeconds = 0.6f;
inline constexpr float kBannerSeconds = 2.0f;

engine::ControllerHandle TimerPanelController();
engine::ControllerHandle BoostButtonController();
engine::ControllerHandle PointPopupController();
engine::ControllerHandle BonusBannerController();

}  // namespace game
