#include "app/EngineSetup.h"

#include "platform/core/Engine.h"

namespace app {

void AddEngineSystems(engine::Engine& engine, const EngineSetupOptions& options) {
  (void)options;
  // The layers the game runs on register their layer names up front so content and physics agree.
  engine.LayerIndex("RVX-Hero");
  engine.LayerIndex("RVX-Barrier");
  engine.LayerIndex("RVX-Terrain");
}

}  // namespace app
