/*
 * Looks up the running engine on each call and falls back to one static set of defaults.
 */
#include "state/StateSettings.h"

#include "platform/core/Engine.h"

namespace game {

const engine::Settings& StateSettings() {
  if (engine::Engine* running = engine::Engine::TryGet()) return running->GetSettings();
  static const engine::Settings defaults;
  return defaults;
}

}  // namespace game
