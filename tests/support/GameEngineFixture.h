#pragma once
// A bare engine as the game starts it: the game's layers registered (as the program does before
// anything is built), still no systems and no scene. For tests of game components.
#include "state/GameLayers.h"
#include "support/EngineFixture.h"

namespace plimbury_test {

class GameBareEngine : public BareEngine {
 public:
  explicit GameBareEngine(uint64_t seed = 1) : BareEngine(seed) { game::RegisterGameLayers(Engine()); }
};

}  // namespace plimbury_test
