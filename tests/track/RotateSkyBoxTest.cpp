// The sky turns with engine time at the high and medium effect levels and holds at the low one.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/RotateSkyBox.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST(RotateSkyBox, TurnsWithTimeAtLevelsZeroAndOneAndHoldsAtTwo) {
  game::ResetModules();
  GameBareEngine bare;
  auto sky = std::make_shared<engine::render::Material>("Sky", engine::render::ShaderKind::Sky);
  auto* turning = bare->CreateObject("Sky")->AddComponent<game::RotateSkyBox>();
  turning->myMatSky = sky;
  turning->speed = 3;
  const auto expected = [&] { return static_cast<float>(bare->Time().time * 3); };

  for (int level : {0, 1}) {
    Modules::reducedEffect = level;
    bare.Step(0.1f, 10);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), expected()) << "level " << level;
  }
  Modules::reducedEffect = 2;
  const float held = sky->GetFloat("_Rotation");
  bare.Step(0.1f, 20);
  EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), held);
  // Back up, it jumps at once to the angle the time gives.
  Modules::reducedEffect = 1;
  bare.Step(0.1f);
  EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), expected());
  EXPECT_GT(sky->GetFloat("_Rotation") - held, 6);
  game::ResetModules();
}

}  // namespace
}  // namespace plimbury_test
