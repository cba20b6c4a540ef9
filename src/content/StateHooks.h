#pragma once
// Wires the hooks through which state's run lifecycle reaches the runner, the track and the
// opponents' list (state/RunHooks.h). Called at every boot, after the game state is reset.
namespace game {

void WireStateHooks();

}  // namespace game
