/*
 * Builds the small world the pick-up tests run in and clears its globals again. The constructor
 * resets the shared game state, adds the engine systems, then fills the Modules entries the tests
 * rely on: audio sources, pool, hero and a run in play. Tests place coins and items with the
 * helpers and move time on with Step. Modules outlives a single test, so it is reset on both sides
 * of each one, or coins and flags would leak into the next.
 */
#pragma once
// A bare engine with physics, particles and the null sound device, the real pick-up pool on
// Modules::poolOthers, a hero object at the origin and one frame per 0.02 s physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/items/ItemPools.h"
#include "content/sound/GameSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "runner/items/GoalItemModels.h"
#include "runner/items/HighItemsController.h"
#include "runner/items/ItemInformation.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameEngineFixture.h"

namespace plimbury_test {

class ItemsTest : public ::testing::Test {
 protected:
  // Step counts in the tests translate through this: 5 steps are 0.1 s, 100 steps are 2 s.
  static constexpr float kDt = 0.02f;

  ItemsTest() {
    game::ResetModules();
    game::ResetStats();
    game::ResetGoalItemModels();
    engine::Engine& e = Engine();
    e.AddSystem(std::make_unique<engine::PhysicsSystem>());
    e.AddSystem(std::make_unique<engine::ParticleSystem>());
    audio = e.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null));
    engine::GameObject* sources = e.CreateObject("Sources");
    for (int i = 0; i < 8; ++i)
      game::Modules::audioSource.Add(e.CreateObject("Source", sources)->AddComponent<engine::AudioSource>());
    engine::GameObject* pool = e.CreateObject("PoolOthers");
    game::items::BuildItemPool(e, *pool);
    game::Modules::poolOthers = pool;
    // The local pool hides the member of the same name, hence the explicit this.
    this->pool = pool->GetComponent<game::HighItemsController>();
    hero = e.CreateObject("Hero");
    game::Modules::mainCharacter = hero;
    game::Modules::gameGuide = "NO";
    game::Modules::statusGame = game::StatusGame::play;
  }
  // The body runs before the member bare is destroyed, so the references in Modules are dropped
  // while the engine still exists.
  ~ItemsTest() override {
    game::ResetModules();
    game::ResetGoalItemModels();
  }

  engine::Engine& Engine() { return bare.Engine(); }
  void Step(int frames = 1) { bare.Step(kDt, frames); }

  // A track coin as the track builds it: a trigger with the pick-up, its visible part a child.
  engine::GameObject* Coin(const engine::Vector3& position, engine::GameObject* parent = nullptr) {
    engine::GameObject* coin = Engine().CreateObject("Coin", parent);
    coin->GetTransform().SetPosition(position);
    coin->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    auto* item = coin->AddComponent<game::ItemInformation>();
    // The mesh is the coin's only child, so tests reach it as GetChild(0) and can hide it while
    // the coin itself stays active.
    item->meshShow = Engine().CreateObject("Mesh", coin);
    return coin;
  }
  // A pick-up of another kind with a model child.
  game::ItemInformation* Item(game::TypeItems kind, const engine::Vector3& position,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject* object = Engine().CreateObject("Item", parent);
    object->GetTransform().SetPosition(position);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    auto* item = object->AddComponent<game::ItemInformation>();
    item->typeItem = kind;
    item->meshShow = Engine().CreateObject("Model", object);
    return item;
  }
  // The coin must carry an ItemInformation, as those made by Coin and Item do; there is no null
  // check.
  static bool Shown(const engine::GameObject* coin) { return coin->GetComponent<game::ItemInformation>()->IsShown(); }

  GameBareEngine bare;
  engine::AudioSystem* audio = nullptr;
  game::HighItemsController* pool = nullptr;
  engine::GameObject* hero = nullptr;
};

}  // namespace plimbury_test
