#pragma once
// The shell every message box shares: a layer over the whole screen, dimmed, that takes every press
// around the panel so nothing under the box reacts; and the centred panel with its light frame, the
// panel catching the presses that miss its buttons.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

engine::GameObject* DimmedBox(engine::Engine& engine, const char* name, engine::GameObject* parent);

// "Frame" then "Panel" under the box; returns the panel.
engine::GameObject* FramedPanel(engine::Engine& engine, engine::GameObject* box, engine::Vector2 size,
                                const engine::Color& frame, const engine::Color& panel);

}  // namespace game
