// The small behaviours the scenes carry, found where the real scenes put them and doing their job
// there: the shutters between loading and the game, the title star's idle twirl, the speed lines'
// angle and the play button that fits its word.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "misc/CallAniRandom.h"
#include "misc/RotateParticleSpeed.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "state/LoadController.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/widgets/AutoScaleUILabel.h"
#include "ui/widgets/RunEffectPanel.h"

namespace plimbury_test {
namespace {

using game::Modules;

float Yaw(const engine::Transform& transform) {
  const engine::Vector3 forward = transform.Rotation() * engine::Vector3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST(SmallBehavioursPlaced, TheScenesCarryThemAndTheyShow) {
  HarnessOptions options;
  options.boot = false;
  GameHarness harness(options);
  game::BootGame(harness.Engine());

  // The loading screen's shutter comes down as the loading ends.
  game::LoadController* loader = nullptr;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        loader = harness.FindComponent<game::LoadController>("LoadController");
        return loader && loader->effectPanel && loader->effectPanel->ActiveSelf();
      },
      30));
  engine::GameObject* closing = loader->effectPanel.Get();
  ASSERT_NE(closing->GetComponent<game::RunEffectPanel>(), nullptr);
  EXPECT_FALSE(closing->GetComponent<game::RunEffectPanel>()->startOpen);
  harness.StepSeconds(0.45f);
  EXPECT_GT(closing->GetTransform().LocalScale().y, 0.2f);
  EXPECT_LT(closing->GetTransform().LocalScale().y, 0.8f) << "half way down";

  // The game's shutter goes up and is gone.
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  engine::GameObject* opening = harness.Find("CurtainCanvas/EffectPanel");
  ASSERT_NE(opening, nullptr);
  ASSERT_NE(opening->GetComponent<game::RunEffectPanel>(), nullptr);
  EXPECT_TRUE(opening->GetComponent<game::RunEffectPanel>()->startOpen);
  harness.StepSeconds(0.45f);
  EXPECT_LT(opening->GetTransform().LocalScale().y, 0.8f) << "going up";
  harness.StepSeconds(1);
  EXPECT_EQ(harness.Find("CurtainCanvas/EffectPanel"), nullptr);

  // The title star twirls now and then while the menu waits.
  engine::GameObject* star = Modules::containMainGame->FindDescendant("TitleStar");
  ASSERT_NE(star, nullptr);
  auto* idle = star->GetComponent<game::CallAniRandom>();
  ASSERT_NE(idle, nullptr);
  ASSERT_NE(idle->myAnimator.Get(), nullptr);
  EXPECT_TRUE(harness.StepUntil([&] { return idle->myAnimator->IsInState("Twirl"); }, 7));

  // The speed lines keep the upright design on a portrait screen and fan out on a wide one.
  engine::GameObject* lines = Modules::mainCharacter ? Modules::mainCharacter->Find("ParSpeedFly") : nullptr;
  ASSERT_NE(lines, nullptr);
  ASSERT_NE(lines->GetComponent<game::RotateParticleSpeed>(), nullptr);
  auto* input = harness.Engine().GetSystem<engine::input::InputSystem>();
  harness.StepFrames(1);
  EXPECT_NEAR(Yaw(lines->GetTransform()), -135, 0.1f);
  engine::GameObject* streaks = lines->Find("Streaks");
  ASSERT_NE(streaks, nullptr);
  const engine::Vector3 up = streaks->GetTransform().Rotation() * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(up.y, 1, 1e-3f) << "streaks along the hero's up axis, as designed";
  input->SetScreenSize(1920, 1080);
  harness.StepFrames(1);
  EXPECT_NEAR(Yaw(lines->GetTransform()), -110, 0.1f);
  input->SetScreenSize(480, 800);

  // The results page's play button fits its word.
  Modules::statusGame = game::StatusGame::over;
  Modules::HandleGameOver();
  harness.StepFrames(2);
  engine::GameObject* play = Modules::containAchievement->FindDescendant("ButtonPlay");
  ASSERT_NE(play, nullptr);
  engine::GameObject* label = play->Find("Label");
  ASSERT_NE(label->GetComponent<game::AutoScaleUILabel>(), nullptr);
  EXPECT_FLOAT_EQ(play->GetComponent<engine::ui::RectTransform>()->Width(), 100 + 7 * 4) << "\"PLAY\"";
}

}  // namespace
}  // namespace plimbury_test
