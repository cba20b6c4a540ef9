// The balloon fog: the fog closes in and the backdrop fades with the hero's height, and comes back
// on reset; a scene without a height range keeps the normal fog.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/ChangeHeightFog.h"

namespace plimbury_test {
namespace {

using game::ChangeHeightFog;
using game::Modules;
using game::StatusGame;

// A scene with just a hero in balloon flight and the fog component, stepped one frame at a time by
// FlyAt. The hero and fog pointers belong to the engine in bare and are valid only as long as it
// lives.
struct BalloonFog {
  BalloonFog() {
    game::ResetModules();
    engine::render::RenderSettings::Reset();
    hero = bare->CreateObject("Hero");
    Modules::mainCharacter = hero;
    Modules::statusGame = StatusGame::flyScene;
    backdrop->SetColor({1, 1, 1, 1});
    fog = bare->CreateObject("MainCamera")->AddComponent<ChangeHeightFog>();
    fog->matBGFakeCity = backdrop;
  }
  ~BalloonFog() {
    // The destructor body runs before the members go, so the global references to the hero are
    // dropped while the engine still exists.
    game::ResetModules();
    engine::render::RenderSettings::Reset();
  }
  void FlyAt(float height) {
    // Moves the fixture's own hero pointer, so it still works when a test clears
    // Modules::mainCharacter.
    hero->GetTransform().SetPosition({0, height, 0});
    bare.Step(0.02f);
  }
  float Start() const { return engine::render::RenderSettings::Current().fogStart; }
  float End() const { return engine::render::RenderSettings::Current().fogEnd; }
  float Alpha() const { return backdrop->Color().a; }

  GameBareEngine bare;
  engine::GameObject* hero;
  std::shared_ptr<engine::render::Material> backdrop = std::make_shared<engine::render::Material>("City", engine::render::ShaderKind::Unlit);
  ChangeHeightFog* fog;
};

TEST(ChangeHeightFog, FogAndBackdropFollowTheHeroHeight) {
  struct Case {
    float height, start, end, alpha;
  };
  // The expected values follow a factor of 1 - height / 50 on the normal fog of 70 to 130. Height
  // 25 gives 0.5, so 35, 65 and alpha 0.5. From 50 up the factor stays at 0, but the end stops at
  // 30. Below the ground it is not capped: -10 gives 1.2, so 84, 156 and alpha 1.2.
  const Case cases[] = {{0, 70, 130, 1},  {25, 35, 65, 0.5f}, {50, 0, 30, 0},
                        {80, 0, 30, 0},   {-10, 84, 156, 1.2f}};
  BalloonFog balloon;
  for (const Case& c : cases) {
    balloon.FlyAt(c.height);
    EXPECT_FLOAT_EQ(balloon.Start(), c.start) << "height " << c.height;
    EXPECT_FLOAT_EQ(balloon.End(), c.end) << "height " << c.height;
    EXPECT_FLOAT_EQ(balloon.Alpha(), c.alpha) << "height " << c.height;
  }
  // Only the alpha moves: the backdrop keeps its own tint.
  EXPECT_EQ(balloon.backdrop->Color(), (engine::Color{1, 1, 1, 1.2f}));
}

TEST(ChangeHeightFog, ResetBringsBackTheNormalFogAndBackdrop) {
  BalloonFog balloon;
  // Differs from the white the backdrop starts with, so the last check proves that the reset takes
  // its colour from colorOrigin.
  balloon.fog->colorOrigin = {0.9f, 0.8f, 0.7f, 1};
  balloon.FlyAt(40);
  // At height 40 the factor is 0.2 and the start 14; this makes sure the reset has something to
  // undo.
  ASSERT_LT(balloon.Start(), 70);
  balloon.fog->CallMethod("ResetValue");
  EXPECT_FLOAT_EQ(balloon.Start(), 70);
  EXPECT_FLOAT_EQ(balloon.End(), 130);
  EXPECT_EQ(balloon.backdrop->Color(), (engine::Color{0.9f, 0.8f, 0.7f, 1}));
}

// Closes one condition at a time. Height 25 would move the start to 35, so a start still at 70
// means the frame left the fog alone.
TEST(ChangeHeightFog, WorksOnlyWhileEnabledInABalloonFlightWithAHero) {
  BalloonFog balloon;
  balloon.fog->SetEnabled(false);
  balloon.FlyAt(25);
  EXPECT_FLOAT_EQ(balloon.Start(), 70);
  balloon.fog->SetEnabled(true);
  Modules::statusGame = StatusGame::play;
  balloon.FlyAt(25);
  EXPECT_FLOAT_EQ(balloon.Start(), 70);
  // Back to flight, so that the missing hero is the only thing holding the fog still.
  Modules::statusGame = StatusGame::flyScene;
  Modules::mainCharacter = nullptr;
  balloon.FlyAt(25);
  EXPECT_FLOAT_EQ(balloon.Start(), 70);
  EXPECT_FLOAT_EQ(balloon.Alpha(), 1);
}

TEST(ChangeHeightFog, NoHeightRangeKeepsTheNormalFogWithoutInfinities) {
  // Dividing by a range of 0 would give NaN at height 0 and infinities elsewhere; a range of -5
  // would turn height 25 into a factor of 6. Each range gets a fresh fixture, so no values carry
  // over.
  for (float maxHeight : {0.0f, -5.0f}) {
    BalloonFog balloon;
    balloon.fog->maxHeight = maxHeight;
    for (float height : {0.0f, 25.0f, -10.0f}) {
      balloon.FlyAt(height);
      EXPECT_FLOAT_EQ(balloon.Start(), 70) << maxHeight << " at " << height;
      EXPECT_FLOAT_EQ(balloon.End(), 130) << maxHeight << " at " << height;
      EXPECT_FLOAT_EQ(balloon.Alpha(), 1) << maxHeight << " at " << height;
    }
  }
}

}  // namespace
}  // namespace plimbury_test
