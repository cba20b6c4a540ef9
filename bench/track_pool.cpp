// Building the whole segment pool headless, as the loading screen does: every template of every
// track scene, then one instance per physics step until the pool is complete.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/EngineSetup.h"
#include "content/track/TrackContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/Modules.h"
#include "support/EngineFixture.h"
#include "track/CreatePoolTerrains.h"

namespace {

size_t CountTree(const engine::GameObject& object) {
  size_t count = 1;
  for (size_t i = 0; i < object.ChildCount(); ++i) count += CountTree(*object.GetChild(i));
  return count;
}

// templatesToo: also build the templates (what a launch pays); otherwise only the pool's steps.
void BuildPool(benchmark::State& state, bool templatesToo) {
  engine::Log::SetQuiet(true);
  int steps = 0, instances = 0;
  size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game::ResetModules();
    auto bare = std::make_unique<plimbury_test::BareEngine>();
    engine::Engine& e = bare->Engine();
    game::app::AddEngineSystems(e, game::app::EngineSetupOptions{.headless = true});
    engine::GameObject* poolObject = e.CreateObject("PoolTerrains");
    if (!templatesToo) game::BuildTrackContent(e);
    state.ResumeTiming();

    game::CreatePoolTerrains* pool = game::AttachPoolTerrains(e, poolObject);
    pool->CallStart();
    steps = 0;
    while (!pool->IsDone()) {
      e.Step(e.Time().fixedDeltaTime);  // one physics step per frame, so one instance per frame
      ++steps;
    }
    instances = pool->totalObject;
    objects = 0;
    for (size_t i = 0; i < poolObject->ChildCount(); ++i) objects += CountTree(*poolObject->GetChild(i));

    state.PauseTiming();
    bare.reset();
    game::ResetModules();
    state.ResumeTiming();
  }
  state.counters["instances"] = instances;
  state.counters["steps"] = steps;
  state.counters["objects"] = static_cast<double>(objects);
}

void BM_TrackPoolWithTemplates(benchmark::State& state) { BuildPool(state, true); }
void BM_TrackPoolInstancesOnly(benchmark::State& state) { BuildPool(state, false); }
BENCHMARK(BM_TrackPoolWithTemplates)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TrackPoolInstancesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
