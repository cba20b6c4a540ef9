#pragma once
// The window's place, size and full-screen state, kept in the preferences store between launches.
#include <optional>

#include "platform/render/Window.h"

namespace engine {
class PreferencesStore;
}

namespace game::app {

inline constexpr const char* kWindowPlacementKey = "WindowPlacement";

// None when nothing sound was kept (a first launch, or a size no window can have).
std::optional<engine::render::WindowPlacement> LoadWindowPlacement(const engine::PreferencesStore& store);
void SaveWindowPlacement(engine::PreferencesStore& store, const engine::render::WindowPlacement& placement);

}  // namespace game::app
