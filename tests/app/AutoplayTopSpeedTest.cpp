// A perfect player (the bot with no lapses) gets through the rail yard at top speed: two low
// barriers a jump apart (the jump carries the hero as far as they stand apart), the drop back from
// the bonus road just before a low barrier, and a balloon beside the way onto a ramp train.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Autoplay.h"
#include "content/items/ItemContent.h"
#include "platform/core/Engine.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using game::Modules;

class AutoplayTopSpeed : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AutoplayTopSpeed, APerfectPlayerNeverCrashes) {
  game::InstallItemDecorators();
  HarnessOptions options;
  options.seed = GetParam();
  GameHarness harness(options);
  LogCapture logs;
  game::app::Autoplay bot;
  engine::Engine& engine = harness.Engine();
  for (int frame = 0; frame < 60 * 300; ++frame) {
    if (Modules::statusGame == game::StatusGame::play) Modules::speedGame = Modules::maxSpeedGame;
    bot.Frame(engine);
    engine.Step(1.0f / 60);
  }
  // The bot says where each crash was: the design, how far into it, the lane.
  for (const std::string& line : logs.Lines(engine::LogLevel::Info))
    if (line.find("autoplay: crash") != std::string::npos) ADD_FAILURE() << line;
  EXPECT_GE(bot.jumps, 20) << "the session had too few jumps to judge";
}

// Six sessions at top speed, each on a track of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayTopSpeed, ::testing::Values(2, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace plimbury_test
