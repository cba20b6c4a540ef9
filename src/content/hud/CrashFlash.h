#pragma once
// The white flash over the run's view at a crash.
#include "platform/core/Engine.h"

namespace game {

inline constexpr const char* kCrashFlashName = "CrashFlash";

// Builds the flash, hidden, over everything else in layer (the run's widget layer).
engine::GameObject* BuildCrashFlash(engine::Engine& engine, engine::GameObject* layer);
// Flashes the flash under root (the main page's object), if it is there.
void PlayCrashFlash(engine::GameObject* root);

}  // namespace game
