// Two game programs race each other through the real rooms service, as two players on two machines:
// quick match brings them together, both run, each sees the other's live pictures, and killing one
// process mid-race makes the other the winner.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

#include "platform/net/rooms/RoomsClient.h"
#include "platform/net/rooms/RoomsServiceProcess.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace plimbury_test {
namespace {

struct Watcher : engine::net::RoomsListener {
  Watcher() { client.AddListener(this); }
  ~Watcher() override { client.RemoveListener(this); }
  void OnRandomJoinFailed(const engine::net::RoomsFailure& failure) override { randomFailed = failure.code; }
  engine::net::RoomsClient client;
  std::string randomFailed;
};

std::vector<std::string> RacerArgs(const std::string& rooms, const std::filesystem::path& dir, int seed, int seconds) {
  return {"--headless", "--autoplay", "--autoplay-online", "quick", "--autoplay-lapses", "0",
          "--seed", std::to_string(seed), "--fixed-dt", "0.0166667", "--seconds", std::to_string(seconds),
          "--rooms-server", rooms, "--data-dir", dir.string(), "--report", (dir / "report.json").string()};
}

TEST(TwoGamesRace, QuickMatchRacesTwoProgramsAndAKilledOneLosesToTheOther) {
  if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
  RoomsService service;
  ASSERT_FALSE(service.Url().empty());
  TempDir dirA, dirB;
  // The first makes the room, the second finds it a moment later.
  ChildProcess a(PLIMBURY_GAME_PROGRAM, RacerArgs(service.Url(), dirA.Path(), 1, 30));
  ASSERT_TRUE(a.Started());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ChildProcess b(PLIMBURY_GAME_PROGRAM, RacerArgs(service.Url(), dirB.Path(), 2, 12));
  ASSERT_TRUE(b.Started());

  // A third player in the lobby sees the room close when the race starts, and finds no room to join.
  Watcher third;
  ASSERT_TRUE(third.client.Connect(service.Url(), "v1.0", "Third"));
  double now = 0;
  const auto pumpUntil = [&](const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      third.client.Service(now += 0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
  };
  const auto raceRoom = [&] {
    for (const auto& room : third.client.RoomList())
      if (room.playerCount == 2 && !room.open) return true;
    return false;
  };
  ASSERT_TRUE(pumpUntil(raceRoom, 12)) << "the two programs never started a race";
  ASSERT_TRUE(third.client.JoinRandomRoom());
  ASSERT_TRUE(pumpUntil([&] { return !third.randomFailed.empty(); }, 5));
  EXPECT_EQ(third.randomFailed, "no_match");

  // Some seconds of racing, then the first program dies without a word.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  a.Kill(SIGKILL);
  a.Wait(5000);
  EXPECT_EQ(b.Wait(30000), 0) << b.ErrorText();
  EXPECT_TRUE(b.ErrorLines().empty()) << b.ErrorText();

  std::ifstream in(dirB.Path() / "report.json");
  ASSERT_TRUE(in) << "no report";
  const nlohmann::json report = nlohmann::json::parse(in);
  EXPECT_EQ(report.value("racesWon", -1), 1);
  EXPECT_EQ(report.value("racesLost", -1), 0);
  EXPECT_EQ(report.value("racesFailed", -1), 0);
  EXPECT_GE(report.value("picturesSent", 0), 5);
  EXPECT_GE(report.value("picturesReceived", 0), 5);
}

}  // namespace
}  // namespace plimbury_test
