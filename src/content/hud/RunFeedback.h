#pragma once
// Feedback of a run on the screen: the white flash at a crash, and the "+N" of coins taken in a row.
#include "platform/core/Engine.h"

namespace game {

inline constexpr const char* kCrashFlashName = "CrashFlash";

// Builds the flash, hidden, over everything else in layer (the run's widget layer).
engine::GameObject* BuildCrashFlash(engine::Engine& engine, engine::GameObject* layer);
// Flashes the flash under root (the main page's object), if it is there.
void PlayCrashFlash(engine::GameObject* root);
// Builds the "+N" of a row of coins under the coin counter (coinPanel, the counter's picture).
engine::GameObject* BuildCoinStreakPopup(engine::Engine& engine, engine::GameObject* coinPanel);

}  // namespace game
