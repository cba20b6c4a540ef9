// One frame of a run as the hero sees it: physics, clips and the hero's frame step on a flat track
// with side walls, while the hero changes lanes, jumps and rolls every half second.
#include <benchmark/benchmark.h>

#include "content/hero/HeroContent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "support/EngineFixture.h"

namespace {

// Times engine steps around a hero that BM_HeroRunFrame drives with scripted moves. Box supplies
// the ground and walls as colliders on named layers. The game's state lives in the static Modules,
// so it is reset before the content is built and again at the end. The hero is spawned and stepped
// once before ReStart, and further untimed steps follow so that the loop begins in a running
// state.
engine::GameObject* Box(engine::Engine& engine, const char* name, engine::Vector3 at, engine::Vector3 size,
                        const char* layer) {
  engine::GameObject* box = engine.CreateObject(name);
  box->GetTransform().SetPosition(at);
  box->AddComponent<engine::BoxCollider>()->SetSize(size);
  box->SetLayer(engine.LayerIndex(layer));
  return box;
}

void BM_HeroRunFrame(benchmark::State& state) {
  game::ResetModules();
  plimbury_test::BareEngine bare;
  engine::Engine& engine = bare.Engine();
  engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
  engine.AddSystem(std::make_unique<engine::AnimationSystem>());
  game::BuildHeroContent(engine);
  // The box is centred at -0.5 and 1 high, so its top is at y = 0. The walls' inner faces are at x
  // = -8 and 8.
  Box(engine, "Ground", {0, -0.5f, 0}, {30, 1, 400}, "RVX-Terrain");
  for (float x : {-8.5f, 8.5f})
    Box(engine, "Wall", {x, 2, 0}, {1, 6, 400}, "RVX-Barrier")->AddComponent<game::BarrierInformation>();
  auto* hero = game::SpawnHero(engine, nullptr)->GetComponent<game::HeroController>();
  game::Modules::gameGuide = "NO";
  game::Modules::statusGame = game::StatusGame::play;
  bare.Step(0.02f);
  hero->ReStart();
  bare.Step(0.02f, 50);

  int frame = 0;
  for (auto _ : state) {
    if (++frame % 25 == 0) {
      // Frame 25 gives case 1, so the order is up, right, down, right, left, left. Two moves each
      // way cancel out over the 150 frames of a cycle.
      switch ((frame / 25) % 6) {
        case 0: hero->MoveLeft(true); break;
        case 1: hero->MoveUp(true); break;
        case 2: hero->MoveRight(true); break;
        case 3: hero->MoveDown(true); break;
        case 4: hero->MoveRight(true); break;
        default: hero->MoveLeft(true); break;
      }
    }
    bare.Step(0.02f);
  }
  state.counters["frames"] = static_cast<double>(frame);
  game::ResetModules();
}
BENCHMARK(BM_HeroRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
