// The world bend's drift: bounded, paced by the game speed, only in play, and flat when bending is off.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldBendController.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/CurvedController.h"

namespace plimbury_test {
namespace {

using game::CurvedController;
using game::Modules;
using game::StatusGame;

constexpr float kStep = 0.02f;  // one physics step per frame

// Sets up one object with the bend component and its driver on a bare engine. The modules are
// static state shared by the tests, so they are reset both on the way in and on the way out.
// `bare` is declared first, so the engine exists before the object is made and outlives the
// destructor's reset.
struct Bending {
  explicit Bending(uint64_t seed = 7) : bare(seed) {
    game::ResetModules();
    // Created inactive, so the ranges below are in place before Show() first activates the
    // components.
    object = bare->CreateObject("CurvedWorld", nullptr, false);
    bend = object->AddComponent<engine::render::WorldBendController>();
    driver = object->AddComponent<CurvedController>();
    driver->minXBend = -0.002f, driver->maxXBend = 0.002f;
    driver->minYBend = -0.003f, driver->maxYBend = -0.001f;
    driver->minXBias = 0, driver->maxXBias = 10;
    driver->minYBias = 2, driver->maxYBias = 12;
    // These ranges straddle zero, so a drawn rate can push a channel either way; a one-sided range
    // could not carry it to both bounds.
    driver->speedXBend = driver->speedYBend = {-0.0001f, 0.0001f};
    driver->speedXBias = driver->speedYBias = {-0.5f, 0.5f};
  }
  ~Bending() { game::ResetModules(); }
  void Show() { object->SetActive(true); }
  void Step(int steps = 1) { bare.Step(kStep, steps); }
  engine::render::WorldBend& Values() { return bend->bend; }

  GameBareEngine bare;
  engine::GameObject* object;
  engine::render::WorldBendController* bend;
  CurvedController* driver;
};

TEST(CurvedController, EveryChannelDriftsBetweenItsBoundsAndReachesBoth) {
  Bending world;
  world.Show();
  // The order is bendX, bendY, biasX, biasY, and each value starts inside its range.
  world.Values() = {0, -0.002f, 5, 7};
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1.5f;
  engine::render::WorldBend low = world.Values(), high = world.Values();
  // At speed 1.5 the x bias moves at most 0.75 a step, so one crossing of its 10 units takes at
  // least 14 steps. The long run gives each channel time to meet both ends.
  for (int i = 0; i < 20000; ++i) {
    world.Step();
    const engine::render::WorldBend& now = world.Values();
    ASSERT_GE(now.bendX, -0.002f);
    ASSERT_LE(now.bendX, 0.002f);
    ASSERT_GE(now.bendY, -0.003f);
    ASSERT_LE(now.bendY, -0.001f);
    ASSERT_GE(now.biasX, 0.0f);
    ASSERT_LE(now.biasX, 10.0f);
    ASSERT_GE(now.biasY, 2.0f);
    ASSERT_LE(now.biasY, 12.0f);
    low = {std::min(low.bendX, now.bendX), std::min(low.bendY, now.bendY), std::min(low.biasX, now.biasX),
           std::min(low.biasY, now.biasY)};
    high = {std::max(high.bendX, now.bendX), std::max(high.bendY, now.bendY), std::max(high.biasX, now.biasX),
            std::max(high.biasY, now.biasY)};
  }
  // Exact equality works because a channel that passes a bound is set to the bound itself.
  EXPECT_EQ(low, (engine::render::WorldBend{-0.002f, -0.003f, 0, 2}));
  EXPECT_EQ(high, (engine::render::WorldBend{0.002f, -0.001f, 10, 12}));
}

// The rates one step draws with a given seed and game speed, then the x bias after three more steps
// at another speed.
struct Drawn {
  float xBend, yBend, xBias, yBias, xBiasLater;
};
// Both callers get the same seed, so the random draws match and only the game speed differs. The
// first step draws the rates without moving. Even at speed 2 the x bias moves at most 1 a step, so
// from 5 it stays within 2 to 8 and no bound forces a new draw.
Drawn DrawAtSpeed(float speed) {
  Bending world(11);
  world.Show();
  world.Values() = {0, -0.002f, 5, 7};
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = speed;
  world.Step();
  // Changed after the draw, so a rate rescaled on each step would show up in the later x bias.
  Modules::speedGame = 0.5f;
  world.Step(3);
  const CurvedController& d = *world.driver;
  return {d.valueXBend, d.valueYBend, d.valueXBias, d.valueYBias, world.Values().biasX};
}

TEST(CurvedController, RatesAreDrawnAtTheGameSpeedOfTheMoment) {
  const Drawn slow = DrawAtSpeed(1), fast = DrawAtSpeed(2);
  // Two zero rates would pass the doubling checks below without proving anything.
  EXPECT_NE(slow.xBend, 0.0f);
  EXPECT_FLOAT_EQ(fast.xBend, 2 * slow.xBend);
  EXPECT_FLOAT_EQ(fast.yBend, 2 * slow.yBend);
  EXPECT_FLOAT_EQ(fast.xBias, 2 * slow.xBias);
  EXPECT_FLOAT_EQ(fast.yBias, 2 * slow.yBias);
  // The drawn rate holds while the drift lasts, whatever the speed does meanwhile.
  EXPECT_NEAR(fast.xBiasLater, 5 + 3 * fast.xBias, 1e-4f);
  EXPECT_NEAR(slow.xBiasLater, 5 + 3 * slow.xBias, 1e-4f);
}

TEST(CurvedController, APassedBoundIsHeldForAStepThenANewRateApplies) {
  Bending world;
  world.Show();
  world.Values() = {0, -0.002f, 9, 7};
  // Equal ends leave nothing to chance: at speed 1 the drawn rate is 0.6.
  world.driver->speedXBias = {0.6f, 0.6f};
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1;

  world.Step();  // draws the rate only
  EXPECT_FLOAT_EQ(world.Values().biasX, 9);
  EXPECT_TRUE(world.driver->mesRunXBias);
  world.Step();  // 9.6
  EXPECT_FLOAT_EQ(world.Values().biasX, 9.6f);
  world.Step();  // 10.2 passes the maximum
  EXPECT_FLOAT_EQ(world.Values().biasX, 10);
  EXPECT_FALSE(world.driver->mesRunXBias);
  // Set while no drift is running, so the next step draws from this range.
  world.driver->speedXBias = {-0.4f, -0.4f};
  world.Step();  // a new rate, no move
  EXPECT_FLOAT_EQ(world.Values().biasX, 10);
  EXPECT_FLOAT_EQ(world.driver->valueXBias, -0.4f);
  world.Step();
  EXPECT_FLOAT_EQ(world.Values().biasX, 9.6f);
}

TEST(CurvedController, StandsStillOutsidePlay) {
  Bending world;
  world.Show();
  // One world serves every phase, so a move made in an earlier phase would also fail the later
  // comparisons.
  world.Values() = {0.001f, -0.002f, 5, 7};
  Modules::speedGame = 1;
  for (StatusGame phase : {StatusGame::menu, StatusGame::start, StatusGame::flyScene, StatusGame::over,
                           StatusGame::bonusEffect, StatusGame::stop}) {
    Modules::statusGame = phase;
    world.Step(50);
    EXPECT_EQ(world.Values(), (engine::render::WorldBend{0.001f, -0.002f, 5, 7})) << static_cast<int>(phase);
  }
}

TEST(CurvedController, BendingOffAtCreationHidesTheObjectAndDrawsTheWorldFlat) {
  Bending world;
  // Nonzero values, so a flat world below must come from the hidden object and not from the
  // channels.
  world.Values() = {0.001f, -0.002f, 5, 7};
  Modules::curvedWorld = 0;
  Modules::statusGame = StatusGame::play;
  world.Show();  // the first showing is its creation
  EXPECT_FALSE(world.object->ActiveSelf());
  world.Step(50);
  EXPECT_EQ(engine::render::CurrentWorldBend(), engine::render::WorldBend{});
  EXPECT_EQ(world.Values(), (engine::render::WorldBend{0.001f, -0.002f, 5, 7})) << "no channel is driven";

  // The settings box shows it again when bending is switched on.
  Modules::curvedWorld = 1;
  world.object->SetActive(true);
  // Compared before any step: showing the object is enough to bring the held values back.
  EXPECT_EQ(engine::render::CurrentWorldBend(), (engine::render::WorldBend{0.001f, -0.002f, 5, 7}));
  world.Step(10);
  EXPECT_NE(world.Values(), (engine::render::WorldBend{0.001f, -0.002f, 5, 7}));
}

TEST(CurvedController, HidingTheObjectDuringPlayFlattensTheWorldAndStopsTheDrift) {
  Bending world;
  world.Show();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1;
  world.Step(100);
  // Without a bent world here, the flat one expected after hiding would prove nothing.
  ASSERT_NE(engine::render::CurrentWorldBend(), engine::render::WorldBend{});
  world.object->SetActive(false);
  // A copy, because Values() returns a reference that would follow any later drift.
  const engine::render::WorldBend held = world.Values();
  world.Step(100);
  EXPECT_EQ(engine::render::CurrentWorldBend(), engine::render::WorldBend{});
  EXPECT_EQ(world.Values(), held);
}

}  // namespace
}  // namespace plimbury_test
