// One frame of a run on the real track with the power-ups on at once: a trampoline flight laying the
// air stream with its power-ups, the coin magnet pulling every shown coin within reach, sneakers,
// multiplier and board. Heap allocations made inside measured frames are counted.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/hero/HeroContent.h"
#include "content/items/ItemContent.h"
#include "content/track/TrackContent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"
#include "track/TerrainController.h"


namespace {

using game::Modules;

// The hero rides the flight in its lane: held at a steady height, the track streaming under it.
void HoldHero(engine::GameObject& hero) {
  if (auto* body = hero.GetComponent<engine::RigidBody>()) body->SetKinematic(true);
  hero.GetTransform().SetPosition({0, 1.5f, 0});
}

void PowerUpsOn() {
  Modules::statusGame = game::StatusGame::play;
  Modules::useJumper = true;
  Modules::useMagnet = true;
  Modules::usePower = true;
  Modules::useXPoint = true;
  Modules::useSkis = true;
}

void BM_RunWithPowerUps(benchmark::State& state) {
  game::ResetModules();
  plimbury_test::BareEngine bare;
  engine::Engine& engine = bare.Engine();
  engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
  engine.AddSystem(std::make_unique<engine::AnimationSystem>());
  engine.AddSystem(std::make_unique<engine::ParticleSystem>());
  engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null));
  game::InstallItemDecorators();
  game::BuildTrackContent(engine);
  game::BuildItemContent(engine);
  engine::GameObject* camera = engine.CreateObject("MainCamera");
  game::BuildTrackInScene(engine, camera);
  auto* chain = camera->GetComponent<game::TerrainController>();

  engine::GameObject* heroObject = game::SpawnHero(engine, nullptr);
  Modules::mainCharacter = heroObject;
  auto* hero = heroObject->GetComponent<game::HeroController>();
  Modules::SetModelUseItem(heroObject->GetTransform(), hero->codeBody, Modules::itemMagnet.Get(), "Magnet", true);
  Modules::SetModelUseItem(heroObject->GetTransform(), hero->codeBody, Modules::itemShoeLeft.Get(), "ShoeLeft", true);
  Modules::SetModelUseItem(heroObject->GetTransform(), hero->codeBody, Modules::itemShoeRight.Get(), "ShoeRight",
                           true);
  Modules::gameGuide = "NO";
  Modules::statusGame = game::StatusGame::play;
  chain->ResetTerrain();
  bare.Step(1.0f / 60);
  hero->ReStart();
  PowerUpsOn();

  // Warm-up: long enough for every segment of the scene to be laid, pulled from and laid again.
  for (int i = 0; i < 60 * 40; ++i) {
    PowerUpsOn();
    HoldHero(*heroObject);
    bare.Step(1.0f / 60);
  }
  long frames = 0;
  long allocations = 0;
  for (auto _ : state) {
    PowerUpsOn();
    HoldHero(*heroObject);
    const long before = plimbury_test::AllocationCount();
    bare.Step(1.0f / 60);
    allocations += plimbury_test::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
  state.counters["coins"] = Modules::coinPlayer;
  game::SetTrackPieceDecorator(nullptr);
  game::ResetModules();
}
BENCHMARK(BM_RunWithPowerUps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
