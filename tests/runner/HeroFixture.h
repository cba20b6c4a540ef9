/*
 * Gives each test its own engine with a hero already running in the centre lane, and replaces the
 * hero's real HeroCollisions with a recorder. A test places boxes, sends the hero commands and
 * then advances time with Step or StepSeconds; the hero's calls to its outcomes end up as strings
 * in the recorder and have no further effect. The state in game::Modules is static and shared by
 * all tests, so it is reset both before the setup and after the test.
 */
#pragma once
// A small track for the hero: flat ground on "RVX-Terrain" and boxes on "RVX-Barrier", the real
// hero template spawned on it, physics and clips running, one frame per 0.02 s physics step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/StateHooks.h"
#include "content/hero/HeroContent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"

namespace plimbury_test {

// Records what the movement hands to the run outcomes, in order.
class RecordingOutcomes final : public engine::Component, public game::HeroRunOutcomes {
  ENGINE_COMPONENT(RecordingOutcomes)
 public:
  // One entry for each call, oldest first. Some entries carry an argument in the name, such as the
  // crash kind or the side of a wall ride.
  std::vector<std::string> calls;
  // Compares whole strings: "ColliderWithBarrier2" finds crashes of the kind numbered 2, while
  // "ColliderWithBarrier" alone finds none.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  void RemoveSpeedSlow() override { calls.push_back("RemoveSpeedSlow"); }
  void ColliderObjectSlowSpeed() override { calls.push_back("ColliderObjectSlowSpeed"); }
  void ColliderWithBarrier(game::TypeFalling typeDie) override {
    calls.push_back("ColliderWithBarrier" + std::to_string(static_cast<int>(typeDie)));
  }
  void RebornSkis() override { calls.push_back("RebornSkis"); }
  void ColliderFront(const game::BarrierInformation* barrier) override {
    calls.push_back(barrier ? "ColliderFrontBarrier" : "ColliderFront");
  }
  void StartSkisWallRide(bool leftSide) override { calls.push_back(leftSide ? "WallRideLeft" : "WallRideRight"); }
  void LandBalloon(engine::GameObject&) override { calls.push_back("LandBalloon"); }
  void RemoveJumperItem(bool) override { calls.push_back("RemoveJumperItem"); }
  void RemoveRocketItem(bool) override { calls.push_back("RemoveRocketItem"); }
  void RemoveCableItem(bool) override { calls.push_back("RemoveCableItem"); }
  void SetDownBonusRoad(int typeAni) override { calls.push_back("SetDownBonusRoad" + std::to_string(typeAni)); }
  void ShowPanelCrack() override { calls.push_back("ShowPanelCrack"); }
};

class HeroTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  // The order matters: the systems and the hero content come before the spawn, and the recorder is
  // in place before the first frame and before ReStart.
  HeroTest() {
    game::ResetModules();
    game::WireStateHooks();  // as every boot does
    engine::Engine& e = Engine();
    physics = e.AddSystem(std::make_unique<engine::PhysicsSystem>());
    e.AddSystem(std::make_unique<engine::AnimationSystem>());
    game::BuildHeroContent(e);
    // The box is 1 high with its centre at -0.5, so its top face lies at y 0, the height the
    // landing checks expect.
    ground = Box("Ground", {0, -0.5f, 0}, {30, 1, 400}, "RVX-Terrain");
    heroObject = game::SpawnHero(e, nullptr);
    hero = heroObject->GetComponent<game::HeroController>();
    // The movement's tests watch what it hands over; the real outcomes have their own tests.
    if (auto* real = heroObject->GetComponent<game::HeroCollisions>()) e.Destroy(real);
    outcomes = heroObject->AddComponent<RecordingOutcomes>();
    game::Modules::gameGuide = "NO";
    game::Modules::statusGame = game::StatusGame::play;
    Step(1);
    hero->ReStart();
    Settle();
  }
  ~HeroTest() override { game::ResetModules(); }

  engine::Engine& Engine() { return bare.Engine(); }
  void Step(int frames = 1) { bare.Step(kDt, frames); }
  // The added 0.5 rounds to the nearest frame, since the cast alone would drop a frame when the
  // division lands just below a whole number. 1.5 s gives 75 frames.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
  // Lets the hero land and its clip return to running.
  void Settle() { StepSeconds(1.5f); }

  // The position is the centre of the box: a height of 6 at y 3 reaches from 0 to 6.
  engine::GameObject* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                          const char* layer) {
    engine::GameObject* object = Engine().CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    object->SetLayer(Engine().LayerIndex(layer));
    return object;
  }
  // An obstacle box: a barrier of the given kind.
  engine::GameObject* Barrier(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                              game::TypeBarrier type = game::TypeBarrier::normal) {
    engine::GameObject* object = Box(name, position, size, "RVX-Barrier");
    object->AddComponent<game::BarrierInformation>()->typeBarrier = type;
    return object;
  }

  engine::Vector3 Position() const { return heroObject->GetTransform().Position(); }
  // The collider has a transform of its own, which a roll shrinks while the hero's root keeps its
  // scale.
  engine::Transform& ColliderTransform() const { return hero->myCollider->GetTransform(); }

  GameBareEngine bare;
  engine::PhysicsSystem* physics = nullptr;
  engine::GameObject* ground = nullptr;
  engine::GameObject* heroObject = nullptr;
  game::HeroController* hero = nullptr;
  RecordingOutcomes* outcomes = nullptr;
};

}  // namespace plimbury_test
