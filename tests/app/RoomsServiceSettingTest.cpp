// The game's engine carries the rooms client and drains it every frame; it reaches the service that
// the "rooms.server" setting (or --rooms-server) names.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/rooms/RoomsServiceProcess.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

TEST(RoomsServiceSetting, TheBootedGameEntersTheLobbyOfTheSetService) {
  if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
  RoomsService service;
  ASSERT_FALSE(service.Url().empty());
  GameHarness harness;
  auto* rooms = harness.Engine().GetSystem<engine::net::RoomsSystem>();
  ASSERT_NE(rooms, nullptr);
  {
    // The capture lasts only for this block, around the one Connect made while the setting is
    // still empty.
    LogCapture log;
    EXPECT_FALSE(rooms->Connect(harness.Engine(), "v1.0", "Play1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no rooms service is set"));
  }
  // The setting is changed on the running engine, and the next Connect picks it up without a
  // restart.
  harness.Settings().Set("rooms.server", service.Url());
  ASSERT_TRUE(rooms->Connect(harness.Engine(), "v1.0", "Play1"));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Entering the lobby needs both frames, in which the client's messages are drained, and real
  // time for the service to answer, hence the short sleep. The limit is five seconds on the steady
  // clock, so a silent service fails the checks below instead of hanging the test.
  while (!rooms->Client().InsideLobby() && std::chrono::steady_clock::now() < end) {
    harness.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(rooms->Client().InsideLobby());
  EXPECT_TRUE(rooms->Client().IsConnected());
}

}  // namespace
}  // namespace plimbury_test
