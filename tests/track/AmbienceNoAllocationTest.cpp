// The ambience's frames allocate nothing: bending, balloon fog, sky, shadow and lights at work cost
// no more allocations than the same frames without them.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldBendController.h"
#include "state/Modules.h"
#include "support/AllocationCounter.h"
#include "support/GameEngineFixture.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CurvedController.h"
#include "track/RotateSkyBox.h"
#include "track/ShadowFixed.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Measures one engine three times over 300 frames: bare, then with all ambience parts in play,
// then in a balloon flight. The bare count is the yardstick, so whatever the engine itself
// allocates per frame does not fail the test.
TEST(AmbienceNoAllocation, WorkingFramesAllocateNoMoreThanIdleOnes) {
  game::ResetModules();
  engine::render::RenderSettings::Reset();
  GameBareEngine bare;
  bare->AddSystem(std::make_unique<engine::PhysicsSystem>());
  const int groundLayer = bare->RegisterLayer("Ground");
  engine::GameObject* floor = bare->CreateObject("Floor");
  floor->SetLayer(groundLayer);
  floor->AddComponent<engine::BoxCollider>()->SetSize({50, 1, 50});
  engine::GameObject* page = bare->CreateObject("containMainGame");
  Modules::containMainGame = page;

  // Counts only what happens while stepping, as the difference of a running total; objects created
  // between two measurements are left out.
  const auto allocationsOver = [&](int frames) {
    const long before = AllocationCount();
    bare.Step(0.02f, frames);
    return AllocationCount() - before;
  };
  // Warm-up frames, so that one-time allocations of the first frames do not inflate the idle count
  // and hide a later excess.
  bare.Step(0.02f, 50);
  const long idle = allocationsOver(300);  // the same frames with no ambience at all

  engine::GameObject* world = bare->CreateObject("CurvedWorld");
  world->AddComponent<engine::render::WorldBendController>();
  auto* curved = world->AddComponent<game::CurvedController>();
  curved->minXBend = -1, curved->maxXBend = 1;
  curved->minYBias = 0, curved->maxYBias = 1;

  auto city = std::make_shared<engine::render::Material>("City");
  auto* fog = bare->CreateObject("MainCamera")->AddComponent<game::ChangeHeightFog>();
  fog->matBGFakeCity = city;
  auto* sky = bare->CreateObject("Sky")->AddComponent<game::RotateSkyBox>();
  sky->myMatSky = std::make_shared<engine::render::Material>("Sky", engine::render::ShaderKind::Sky);

  // The look is created under the template root and handed to ShadowFixed below, which makes the
  // hero's shadow during the long warm-up.
  engine::GameObject* look = bare->CreateObject("FakeShadow", &bare->TemplateRoot());
  look->AddComponent<engine::render::BlobShadow>();
  engine::GameObject* hero = bare->CreateObject("Hero");
  hero->GetTransform().SetPosition({0, 2, 0});
  Modules::mainCharacter = hero;
  auto* shadow = hero->AddComponent<game::ShadowFixed>();
  shadow->fakeShadow = look;
  shadow->pointRaycast = hero;
  // A mask with one bit per layer, so the layer number has to be shifted: layer 3 would give 8.
  // Only the floor's layer is let through.
  shadow->colliderAllow = 1u << groundLayer;

  auto red = std::make_shared<engine::render::Material>("red"), green = std::make_shared<engine::render::Material>("green");
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* lamp = bare->CreateObject("LightFence");
    lamp->AddComponent<engine::render::MeshRenderer>(nullptr, red);
    auto* light = lamp->AddComponent<game::ChangeLightFence>();
    light->lightRed = red;
    light->lightGreen = green;
    // Short phases make the lamps work hard: 300 frames of 0.02 s are 6 s, room for at least a
    // dozen changes per lamp at 0.5 s or less.
    light->timeChange = {0.2f, 0.5f};
  }

  // The balloon fog does nothing in this state, so a second measurement in flyScene is needed to
  // cover it.
  Modules::statusGame = game::StatusGame::play;
  // Long enough for the shadow to be made and the delayed-call lists to reach their widest.
  bare.Step(0.02f, 1500);
  const long playing = allocationsOver(300);
  Modules::statusGame = game::StatusGame::flyScene;
  // Lets the switch of state settle first, so that only steady flying frames are counted.
  bare.Step(0.02f, 50);
  const long flying = allocationsOver(300);

  // Compared with idle and not with zero: the ambience may add nothing to what the frames cost
  // without it.
  EXPECT_LE(playing, idle) << "playing " << playing << ", idle " << idle;
  EXPECT_LE(flying, idle) << "flying " << flying << ", idle " << idle;
  game::ResetModules();
  engine::render::RenderSettings::Reset();
}

}  // namespace
}  // namespace plimbury_test
