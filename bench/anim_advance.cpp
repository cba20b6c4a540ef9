// Advancing 200 animated objects by one frame: half clip players, half animators, each clip with
// position, rotation and scale curves on the object and on a child, looping.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

// Times AnimationSystem::Advance by itself. RunCycle builds one looping clip, and BM_AnimAdvance
// shares it between the players and a single animator controller, so the objects differ only in
// the component that plays it. Objects are created before the timed loop, which therefore holds
// nothing but the calls to Advance.
std::shared_ptr<engine::AnimationClip> RunCycle() {
  auto clip = std::make_shared<engine::AnimationClip>("Run", engine::WrapMode::Loop);
  clip->AddPosition("", {{0, Vector3(0)}, {0.3f, Vector3(0, 0.2f, 0)}, {0.6f, Vector3(0)}},
                    engine::KeyInterpolation::Smooth)
      .AddRotation("Body", {{0, Vector3(0, -10, 0)}, {0.3f, Vector3(0, 10, 0)}, {0.6f, Vector3(0, -10, 0)}})
      .AddScale("Body", {{0, Vector3(1)}, {0.3f, Vector3(1.05f)}, {0.6f, Vector3(1)}})
      .AddEvent(0.6f, "Step");
  return clip;
}

void BM_AnimAdvance(benchmark::State& state) {
  plimbury_test::BareEngine engine;
  auto* system = engine->AddSystem(std::make_unique<engine::AnimationSystem>());
  auto clip = RunCycle();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Run", clip, true);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine->CreateObject("Runner");
    // The name has to match the "Body" path that RunCycle gives its rotation and scale curves.
    engine->CreateObject("Body", object);
    if (i % 2 == 0) {
      auto* player = object->AddComponent<engine::ClipPlayer>();
      // Spreads the start times: object 50 is set to 0.5 s and object 198 to 1.98 s, beyond the
      // clip's last key at 0.6 s.
      player->AddClip(clip)->SetTime(0.01 * i);
      player->Play("Run");
    } else {
      object->AddComponent<engine::Animator>()->SetController(controller);
    }
  }
  // Calling the system directly keeps the rest of an engine step out of the figure.
  for (auto _ : state) system->Advance(1.0f / 60, 1.0f / 60);
  state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_AnimAdvance)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
