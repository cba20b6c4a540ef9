// One engine frame over a crowded scene: 5,000 active objects, each with a per-frame and a per-step
// component, at a frame time of exactly one physics step.
#include <benchmark/benchmark.h>

#include "support/EngineFixture.h"

namespace {

class Spinner : public engine::Component {
 public:
  ENGINE_COMPONENT(Spinner)
  float angle = 0;
  void Update() override {
    angle += 90.0f * engine::Engine::Get().Time().deltaTime;
    GetTransform().SetLocalEulerAngles({0, angle, 0});
  }
};

class Drifter : public engine::Component {
 public:
  ENGINE_COMPONENT(Drifter)
  void FixedUpdate() override {
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + engine::Vector3(0, 0, -0.1f));
  }
};

void BM_EngineFrame5000Objects(benchmark::State& state) {
  plimbury_test::BareEngine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine->CreateObject("Object");
    object->AddComponent<Spinner>();
    object->AddComponent<Drifter>();
  }
  engine.Step(0.02f);  // starts
  for (auto _ : state) engine.Step(0.02f);
  state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_EngineFrame5000Objects)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
