#pragma once
// A run with its followers: flat ground, the real hero with its collisions half, the chaser copy from
// its template and the main camera with its controller and menu animation; physics, clips and a
// silent sound pool running, one frame per 0.02 s physics step.
#include <gtest/gtest.h>

#include <memory>

#include "content/chaser/ChaserContent.h"
#include "content/hero/HeroContent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/camera/CameraController.h"
#include "runner/chaser/EnemyController.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"

namespace plimbury_test {

class ChaserTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  ChaserTest() {
    game::ResetModules();
    engine::Engine& e = Engine();
    e.AddSystem(std::make_unique<engine::PhysicsSystem>());
    e.AddSystem(std::make_unique<engine::AnimationSystem>());
    e.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null));
    game::Modules::gameGuide = "NO";

    engine::GameObject* sounds = e.CreateObject("Sounds");
    for (int i = 0; i < 4; ++i)
      game::Modules::audioSource.Add(e.CreateObject("Source", sounds)->AddComponent<engine::AudioSource>());
    game::Modules::audioPoNear = engine::AudioClip::FromFloat("PoNear", 1, 8000, std::vector<float>(8000, 0.1f));
    game::Modules::audioPoFar = engine::AudioClip::FromFloat("PoFar", 1, 8000, std::vector<float>(8000, 0.1f));

    engine::GameObject* ground = e.CreateObject("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 400});
    ground->SetLayer(e.LayerIndex("RVX-Terrain"));

    cameraObject = e.CreateObject("MainCamera");
    game::AttachCameraController(e, cameraObject);
    camera = cameraObject->GetComponent<game::CameraController>();

    game::BuildHeroContent(e);
    heroObject = game::SpawnHero(e, nullptr);
    hero = heroObject->GetComponent<game::HeroController>();
    collisions = heroObject->AddComponent<game::HeroCollisions>();
    game::Modules::mainCharacter = heroObject;

    chaserObject = game::BuildChaser(e, nullptr);
    chaser = chaserObject->GetComponent<game::EnemyController>();
    hero->hooks.enemyLeft = [this] { return chaserObject; };
    Step(1);
  }
  ~ChaserTest() override { game::ResetModules(); }

  // The run begins as the main page begins it once the intro is over.
  void StartRun() {
    game::Modules::statusGame = game::StatusGame::play;
    hero->ReStart();
    chaser->ReStart(false);
  }

  engine::Engine& Engine() { return bare.Engine(); }
  void Step(int frames = 1) { bare.Step(kDt, frames); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  engine::Vector3 HeroPosition() const { return heroObject->GetTransform().Position(); }
  engine::Vector3 ChaserPosition() const { return chaserObject->GetTransform().Position(); }
  bool ChaserShown() const { return chaserObject->GetChild(0)->ActiveSelf(); }
  bool ChaserPlays(const engine::ClipHandle& clip) const { return chaser->aniEnemy->IsPlaying(clip->Name()); }
  // Whether a one-shot sound with that clip is playing on the shared pool.
  static bool SoundPlaying(const engine::AudioClipHandle& clip) {
    for (const auto& source : game::Modules::audioSource.Sources())
      if (source && source->IsPlaying() && source->Clip() == clip) return true;
    return false;
  }

  GameBareEngine bare;
  engine::GameObject* cameraObject = nullptr;
  game::CameraController* camera = nullptr;
  engine::GameObject* heroObject = nullptr;
  game::HeroController* hero = nullptr;
  game::HeroCollisions* collisions = nullptr;
  engine::GameObject* chaserObject = nullptr;
  game::EnemyController* chaser = nullptr;
};

}  // namespace plimbury_test
