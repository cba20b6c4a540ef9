#pragma once
// The colours of the main page's menu and run display, in one place so both screens match. Button
// faces are dark enough that white labels on them keep a contrast of 4.5:1 or more.
#include "platform/core/Math.h"

namespace game::mainpage {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1, 0.84f, 0.25f, 1};
inline constexpr engine::Color kChip{0.05f, 0.1f, 0.22f, 0.75f};  // dark rounded plates behind counters
inline constexpr engine::Color kBlue{0.14f, 0.44f, 0.85f, 1};
inline constexpr engine::Color kGreen{0.14f, 0.52f, 0.22f, 1};
inline constexpr engine::Color kOrange{0.67f, 0.37f, 0.08f, 1};
inline constexpr engine::Color kPurple{0.58f, 0.31f, 0.87f, 1};
inline constexpr engine::Color kRed{0.82f, 0.23f, 0.27f, 1};
inline constexpr engine::Color kTeal{0.07f, 0.5f, 0.53f, 1};
inline constexpr engine::Color kLime{0.6f, 1, 0.3f, 1};
// What "green" in the texts' colour tags shows.
inline constexpr engine::Color kMarkupGreen{0.4f, 0.9f, 0.4f, 1};

}  // namespace game::mainpage
