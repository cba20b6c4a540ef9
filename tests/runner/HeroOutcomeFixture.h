#pragma once
// The real hero with its collisions and power-ups on a small flat track, physics and clips
// running, one frame per 0.02 s physics step. The run's HUD widgets (timer panels, pop-ups) are
// built on request; without them the items end through their removers alone.
#include <gtest/gtest.h>

#include <string>

#include "content/hero/HeroContent.h"
#include "content/hud/HudContent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/items/ItemInformation.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameEngineFixture.h"

namespace plimbury_test {

// Counts the calls by name that the hero makes on scene objects (the save-me box, the race).
class CallLog final : public engine::Component {
  ENGINE_COMPONENT(CallLog)
 public:
  int startShowMessage = 0;
  int cancelRoom = 0;
  void StartShowMessage() { ++startShowMessage; }
  void CancelRoom() { ++cancelRoom; }
  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&CallLog::StartShowMessage>("StartShowMessage");
    t.Bind<&CallLog::CancelRoom>("CancelRoom");
  }
};

class HeroOutcomeTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  HeroOutcomeTest() {
    game::ResetModules();
    game::ResetStats();
    engine::Engine& e = Engine();
    physics = e.AddSystem(std::make_unique<engine::PhysicsSystem>());
    e.AddSystem(std::make_unique<engine::AnimationSystem>());
    game::BuildHeroContent(e);
    Box("Ground", {0, -0.5f, 0}, {30, 1, 400}, "RVX-Terrain");
    heroObject = game::SpawnHero(e, nullptr);
    hero = heroObject->GetComponent<game::HeroController>();
    collisions = heroObject->GetComponent<game::HeroCollisions>();
    powerUps = heroObject->GetComponent<game::HeroPowerUps>();
    game::Modules::mainCharacter = heroObject;
    saveMeBox = e.CreateObject("SaveMeBox", nullptr, false);
    saveMeLog = saveMeBox->AddComponent<CallLog>();
    game::Modules::mesSaveMeBox = saveMeBox;
    game::Modules::gameGuide = "NO";
    game::Modules::statusGame = game::StatusGame::play;
    Step(1);
    hero->ReStart();
    StepSeconds(1);  // lands and runs
  }
  ~HeroOutcomeTest() override {
    game::ResetModules();
    game::ResetStats();
  }

  engine::Engine& Engine() { return bare.Engine(); }
  void Step(int frames = 1) { bare.Step(kDt, frames); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  // The timer panels and pop-ups of the run.
  void BuildHud() {
    engine::GameObject* canvas = Engine().CreateObject("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    game::BuildRunHud(Engine(), canvas);
  }

  engine::GameObject* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                          const char* layer) {
    engine::GameObject* object = Engine().CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    object->SetLayer(Engine().LayerIndex(layer));
    return object;
  }
  engine::GameObject* Barrier(const std::string& name, const engine::Vector3& position, const engine::Vector3& size) {
    engine::GameObject* object = Box(name, position, size, "RVX-Barrier");
    object->AddComponent<game::BarrierInformation>();
    return object;
  }
  // A pick-up: a trigger with the item's data and one visible child.
  engine::GameObject* Pickup(game::TypeItems kind, const engine::Vector3& position) {
    engine::GameObject* object = Box(game::TypeItemsName(kind), position, {1, 1, 1}, "Default");
    object->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    Engine().CreateObject("Model", object);
    object->AddComponent<game::ItemInformation>()->typeItem = kind;
    return object;
  }
  // Moves a barrier towards the hero, as the track does, until done() or it has passed.
  template <class Done>
  void RunInto(engine::GameObject* barrier, Done done) {
    for (int frame = 0; frame < 80 && !done(); ++frame) {
      barrier->GetTransform().Translate({0, 0, -0.3f}, engine::Space::World);
      Step();
    }
  }
  int ModelsNamed(const char* name) const {
    int count = 0;
    Count(*heroObject, name, count);
    return count;
  }

  GameBareEngine bare;
  engine::PhysicsSystem* physics = nullptr;
  engine::GameObject* heroObject = nullptr;
  game::HeroController* hero = nullptr;
  game::HeroCollisions* collisions = nullptr;
  game::HeroPowerUps* powerUps = nullptr;
  engine::GameObject* saveMeBox = nullptr;
  CallLog* saveMeLog = nullptr;

 private:
  static void Count(const engine::GameObject& object, const char* name, int& count) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
      const engine::GameObject* child = object.GetChild(i);
      if (child->IsDestroyQueued()) continue;
      if (child->Name() == name) ++count;
      Count(*child, name, count);
    }
  }
};

}  // namespace plimbury_test
