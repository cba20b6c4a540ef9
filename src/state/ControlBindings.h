#pragma once
// The player's keys and pad buttons, kept in the preferences store and handed to the input service.
#include "platform/input/Bindings.h"

namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kControlsSaveKey = "SaveControls";

// Reads the saved bindings into the input service; none saved: the defaults. A saved text that is
// damaged keeps what can be read of it (the defaults for the rest) and logs one warning.
void LoadControlBindings(engine::Engine& engine);
// Applies the bindings and saves them at once.
void SaveControlBindings(engine::Engine& engine, const engine::input::Bindings& bindings);

}  // namespace game
