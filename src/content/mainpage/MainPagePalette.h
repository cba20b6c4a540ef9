#pragma once
// The colours of the main page's menu and run display, in one place so both screens match.
#include "platform/core/Math.h"

namespace game::mainpage {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1, 0.84f, 0.25f, 1};
inline constexpr engine::Color kChip{0.05f, 0.1f, 0.22f, 0.75f};  // dark rounded plates behind counters
inline constexpr engine::Color kBlue{0.16f, 0.5f, 0.95f, 1};
inline constexpr engine::Color kGreen{0.2f, 0.72f, 0.3f, 1};
inline constexpr engine::Color kOrange{0.98f, 0.55f, 0.12f, 1};
inline constexpr engine::Color kPurple{0.6f, 0.32f, 0.9f, 1};
inline constexpr engine::Color kRed{0.9f, 0.25f, 0.3f, 1};
inline constexpr engine::Color kTeal{0.1f, 0.7f, 0.75f, 1};
inline constexpr engine::Color kLime{0.6f, 1, 0.3f, 1};

}  // namespace game::mainpage
