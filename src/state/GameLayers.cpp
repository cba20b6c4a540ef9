/*
 * Registers the game's layers in list order, leaving out the engine's own kLayerDefault.
 */
#include "state/GameLayers.h"

#include "platform/core/Engine.h"

namespace game {

void RegisterGameLayers(engine::Engine& engine) {
  for (std::string_view name : kGameLayers) engine.RegisterLayer(name);
}

}  // namespace game
