// Two game programs race each other through the real rooms service, as two players on two machines:
// quick match brings them together, both run, each sees the other's live pictures, and killing one
// process mid-race makes the other the winner; both crashing at once gives each one result, on the
// same track.
#include <gtest/gtest.h>

#include <algorithm>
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

nlohmann::json ReportOf(const std::filesystem::path& dir) {
  std::ifstream in(dir / "report.json");
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// Both bots steer into the next train two seconds into the race: on the same track, with the same
// lanes taken, the heroes hit the same train within a frame of each other, each crash leaving the
// room while the other's leave is on its way.
TEST(TwoGamesRace, BothCrashingAtOnceGivesEachOneResultOnTheSameTrack) {
  if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
  RoomsService service;
  ASSERT_FALSE(service.Url().empty());
  TempDir dirA, dirB;
  std::vector<std::string> argsA = RacerArgs(service.Url(), dirA.Path(), 1, 22);
  std::vector<std::string> argsB = RacerArgs(service.Url(), dirB.Path(), 2, 21);
  for (auto* args : {&argsA, &argsB}) args->insert(args->end(), {"--autoplay-race-crash", "2"});
  ChildProcess a(PLIMBURY_GAME_PROGRAM, argsA);
  ASSERT_TRUE(a.Started());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ChildProcess b(PLIMBURY_GAME_PROGRAM, argsB);
  ASSERT_TRUE(b.Started());
  EXPECT_EQ(a.Wait(40000), 0) << a.ErrorText();
  EXPECT_EQ(b.Wait(40000), 0) << b.ErrorText();
  EXPECT_TRUE(a.ErrorLines().empty()) << a.ErrorText();
  EXPECT_TRUE(b.ErrorLines().empty()) << b.ErrorText();

  const nlohmann::json reportA = ReportOf(dirA.Path()), reportB = ReportOf(dirB.Path());
  ASSERT_FALSE(reportA.is_null() || reportB.is_null()) << "no report";
  for (const nlohmann::json* report : {&reportA, &reportB}) {
    SCOPED_TRACE(report == &reportA ? "the room's maker" : "the joiner");
    EXPECT_EQ(report->value("racesWon", -1) + report->value("racesLost", -1), 1) << "one result, one counter moved";
    EXPECT_EQ(report->value("racesFailed", -1), 0);
    EXPECT_GE(report->value("crashes", 0), 1) << "its hero ran into the train";
  }

  // Both laid the same track from the race's first segment.
  const auto codesA = reportA.value("raceSegments", std::vector<std::string>());
  const auto codesB = reportB.value("raceSegments", std::vector<std::string>());
  const size_t common = std::min(codesA.size(), codesB.size());
  // The chain laid at the start and those laid on the way to the crash, alternates drawn among them.
  ASSERT_GE(common, 5u) << "the race laid too few segments to compare";
  EXPECT_EQ(std::vector<std::string>(codesA.begin(), codesA.begin() + static_cast<long>(common)),
            std::vector<std::string>(codesB.begin(), codesB.begin() + static_cast<long>(common)));
}

}  // namespace
}  // namespace plimbury_test
