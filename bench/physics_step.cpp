// One physics step of a run: 400 colliders along 200 units of track, every one moved by the track
// each step, and the hero's body standing on the road. Target: under 0.3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

struct TrackScene {
  static constexpr int kSegments = 20;
  static constexpr float kSegmentLength = 10;  // 20 × 10 = 200 units

  TrackScene() {
    engine::Log::SetQuiet(true);
    physics = bare.Engine().AddSystem(std::make_unique<engine::PhysicsSystem>());
    for (int i = 0; i < kSegments; ++i) {
      engine::GameObject* segment = bare->CreateObject("Segment");
      segment->GetTransform().SetLocalPosition({0, 0, i * kSegmentLength});
      segments.push_back(segment);
      // 20 colliders a segment: the road, two walls, five obstacles, twelve coins.
      Box(segment, {0, -0.5f, 0}, {9, 1, kSegmentLength}, false);
      Box(segment, {-5, 1, 0}, {1, 3, kSegmentLength}, false);
      Box(segment, {5, 1, 0}, {1, 3, kSegmentLength}, false);
      // Obstacles in the side lanes: the hero keeps to the middle one and stands on the road.
      for (int k = 0; k < 5; ++k) Box(segment, {k % 2 ? 2.5f : -2.5f, 0.75f, -4 + k * 2.0f}, {2, 1.5f, 0.5f}, false);
      for (int k = 0; k < 12; ++k) {
        engine::GameObject* coin = bare->CreateObject("Coin", segment);
        coin->GetTransform().SetLocalPosition({(k % 3 - 1) * 2.5f, 1, -4.5f + k * 0.8f});
        auto* sphere = coin->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.4f);
        sphere->SetTrigger(true);
      }
    }
    engine::GameObject* hero = bare->CreateObject("Hero");
    hero->GetTransform().SetLocalPosition({0, 0.05f, 0});
    body = hero->AddComponent<engine::RigidBody>();
    body->SetFreezeRotation(true);
    engine::GameObject* shape = bare->CreateObject("HeroCollider", hero);
    shape->GetTransform().SetLocalPosition({0, 1, 0});
    shape->AddComponent<engine::CapsuleCollider>();
    for (int i = 0; i < 20; ++i) Step();
  }

  void Box(engine::GameObject* segment, const Vector3& at, const Vector3& size, bool trigger) {
    engine::GameObject* object = bare->CreateObject("Part", segment);
    object->GetTransform().SetLocalPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
  }

  // The track's move, then the step; recycled segments go to the far end as the chain does.
  void Step() {
    for (engine::GameObject* segment : segments) {
      engine::Transform& t = segment->GetTransform();
      Vector3 p = t.LocalPosition();
      p.z -= 0.3f;
      if (p.z < -15) p.z += kSegments * kSegmentLength;
      t.SetLocalPosition(p);
    }
    physics->PhysicsStep(bare.Engine(), 0.02f);
    // The runner holds the hero in its lane and at depth 0 by writing its position.
    engine::Transform& hero = body->GetTransform();
    hero.SetPosition({0, hero.Position().y, 0});
  }

  plimbury_test::BareEngine bare;
  engine::PhysicsSystem* physics = nullptr;
  engine::RigidBody* body = nullptr;
  std::vector<engine::GameObject*> segments;
};

// The track's move and one step.
void BM_PhysicsStepMovingTrack(benchmark::State& state) {
  TrackScene scene;
  for (auto _ : state) scene.Step();
  state.counters["colliders"] = static_cast<double>(scene.physics->ColliderCount());
  state.counters["heroY"] = scene.body->GetTransform().Position().y;
}
BENCHMARK(BM_PhysicsStepMovingTrack)->Unit(benchmark::kMicrosecond);

// A ground ray right after the track moved: the query first brings all 400 colliders to their new place.
void BM_RaycastAfterTrackMove(benchmark::State& state) {
  TrackScene scene;
  for (auto _ : state) {
    for (engine::GameObject* segment : scene.segments) segment->GetTransform().Translate({0, 0, -0.01f});
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(scene.physics->Raycast({0, 5, 0}, {0, -1, 0}, hit));
  }
}
BENCHMARK(BM_RaycastAfterTrackMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
