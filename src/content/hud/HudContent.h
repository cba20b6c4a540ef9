#pragma once
// The in-run widgets of the main page: the containers of the power-up timers, boost buttons and
// "+N" pop-ups, their templates and the bonus-road banner, published into Modules.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

// Builds the widgets under canvasParent (an object under a engine::ui::Canvas, ideally the run's play
// layer) and the templates under the engine's template root; returns the "RunHud" root.
engine::GameObject* BuildRunHud(engine::Engine& engine, engine::GameObject* canvasParent);

// Wires the in-run widgets to the track's bonus-road banner hook (the TerrainController on the
// scene's "MainCamera"), once both exist. Safe to call again.
void ConnectRunHud(engine::Engine& engine);

}  // namespace game
