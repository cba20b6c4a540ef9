#include "app/EngineSetup.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"

namespace app {

void AddEngineSystems(engine::Engine& engine, const EngineSetupOptions& options) {
  // The layer names the content and the physics agree on, registered before anything is built.
  engine.LayerIndex("RVX-Hero");
  engine.LayerIndex("RVX-Barrier");
  engine.LayerIndex("RVX-Terrain");

  // Within each phase of the frame the systems run in the order they are added here.
  engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
  engine.AddSystem(std::make_unique<engine::AnimationSystem>());
  engine.AddSystem(std::make_unique<engine::ParticleSystem>());
  engine.AddSystem(std::make_unique<engine::AudioSystem>(
      options.headless ? engine::AudioMode::Null : engine::AudioMode::Real, engine.GetSettings().Get("audio.device")));
}

}  // namespace app
