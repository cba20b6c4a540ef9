// Replays through the real game program: bot runs recorded on many seeds play back to the same
// score, coins, pick-ups and crash frame, at any frame rate; the replays folder keeps the last runs
// and the best one; a damaged replay stops the program with one clear error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  return json.is_discarded() ? nlohmann::json() : json;
}

std::vector<fs::path> RunFiles(const fs::path& folder) {
  std::vector<fs::path> runs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().filename().string().starts_with("run-")) runs.push_back(entry.path());
  std::sort(runs.begin(), runs.end());
  return runs;
}

// A bot session of the game; its replays land in data/replays.
std::unique_ptr<plimbury_test::ChildProcess> StartBot(const fs::path& data, int seed, int seconds) {
  return std::make_unique<plimbury_test::ChildProcess>(
      PLIMBURY_GAME_PROGRAM, std::vector<std::string>{"--headless", "--autoplay", "--seed", std::to_string(seed), "--seconds",
                                                      std::to_string(seconds), "--data-dir", data.string()});
}

std::unique_ptr<plimbury_test::ChildProcess> StartPlayback(const fs::path& replay, const fs::path& report,
                                                           const std::vector<std::string>& more = {"--headless"}) {
  std::vector<std::string> args{"--replay", replay.string(), "--report", report.string()};
  args.insert(args.end(), more.begin(), more.end());
  return std::make_unique<plimbury_test::ChildProcess>(PLIMBURY_GAME_PROGRAM, args);
}

// The playback's check from its report: what the recording saw beside what the playback gave.
void ExpectSameRun(const nlohmann::json& report, const std::string& label) {
  ASSERT_TRUE(report.contains("replay")) << label;
  const nlohmann::json& check = report["replay"];
  ASSERT_TRUE(check.contains("played")) << label << ": " << check.dump();
  for (const char* field : {"score", "coins", "pickups", "crashFrame", "frames", "ended"})
    EXPECT_EQ(check["played"][field], check["recorded"][field]) << label << " " << field << ": " << check.dump();
  EXPECT_TRUE(check["matches"].get<bool>()) << label;
}

TEST(Replay, BotRunsOnFiftySeedsPlayBackTheSame) {
  constexpr int kSeeds = 50;
  constexpr int kAtOnce = 6;
  plimbury_test::TempDir root;
  // A player past the tutorial (whose run scores nothing) starts every session.
  const fs::path player = root.Path() / "player";
  auto tutorial = StartBot(player, 1000, 30);
  ASSERT_EQ(tutorial->Wait(60000), 0) << tutorial->ErrorText();
  fs::remove_all(player / "replays");
  // Record: short sessions, a few at a time.
  for (int first = 1; first <= kSeeds; first += kAtOnce) {
    std::vector<std::unique_ptr<plimbury_test::ChildProcess>> bots;
    for (int seed = first; seed < first + kAtOnce && seed <= kSeeds; ++seed) {
      fs::copy(player, root.Path() / std::to_string(seed), fs::copy_options::recursive);
      bots.push_back(StartBot(root.Path() / std::to_string(seed), seed, 20));
    }
    for (auto& bot : bots) ASSERT_EQ(bot->Wait(60000), 0) << bot->ErrorText();
  }
  // Play each back headless; they ran different tracks, so the scores are not all one figure.
  std::set<int> scores;
  for (int first = 1; first <= kSeeds; first += kAtOnce) {
    std::vector<std::unique_ptr<plimbury_test::ChildProcess>> plays;
    std::vector<fs::path> reports;
    for (int seed = first; seed < first + kAtOnce && seed <= kSeeds; ++seed) {
      const std::vector<fs::path> runs = RunFiles(root.Path() / std::to_string(seed) / "replays");
      ASSERT_EQ(runs.size(), 1u) << "seed " << seed;
      reports.push_back(root.Path() / ("play-" + std::to_string(seed) + ".json"));
      // Watched on the install that recorded it: its saved values are keyed by that install's identifier.
      plays.push_back(StartPlayback(runs[0], reports.back(),
                                    {"--headless", "--data-dir", (root.Path() / std::to_string(seed)).string()}));
    }
    for (size_t i = 0; i < plays.size(); ++i) {
      ASSERT_EQ(plays[i]->Wait(60000), 0) << plays[i]->ErrorText();
      const nlohmann::json report = ReadJson(reports[i]);
      ExpectSameRun(report, reports[i].filename().string());
      scores.insert(report["replay"]["played"]["score"].get<int>());
    }
  }
  EXPECT_GT(scores.size(), 5u);
}

TEST(Replay, TheSameInputsGiveTheSameRunAtAnyFrameRate) {
  plimbury_test::TempDir root;
  auto bot = StartBot(root.Path() / "data", 7, 30);
  ASSERT_EQ(bot->Wait(60000), 0) << bot->ErrorText();
  const std::vector<fs::path> runs = RunFiles(root.Path() / "data" / "replays");
  ASSERT_FALSE(runs.empty());
  // 30, 60 and 144 frames a second of display; the game's own steps stay the same.
  for (const char* dt : {"0.0333333", "0.0166667", "0.00694444"}) {
    const fs::path report = root.Path() / (std::string("rate-") + dt + ".json");
    auto play = StartPlayback(runs[0], report, {"--headless", "--fixed-dt", dt});
    ASSERT_EQ(play->Wait(60000), 0) << play->ErrorText();
    ExpectSameRun(ReadJson(report), dt);
  }
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the windowed playback (run under xvfb-run)";
  const fs::path report = root.Path() / "window.json";
  // A window holds the ended playback up for its viewer: the session's own length ends it here,
  // well after the recorded run (at most the bot's 30 seconds) has played to its end.
  auto play = StartPlayback(runs[0], report, {"--fixed-dt", "0.0333333", "--window-size", "240x400", "--seconds", "60"});
  ASSERT_EQ(play->Wait(180000), 0) << play->ErrorText();
  ExpectSameRun(ReadJson(report), "window at 30 frames a second");
}

TEST(Replay, TheFolderKeepsTheLastFiftyRunsAndTheBest) {
  plimbury_test::TempDir root;
  const fs::path replays = root.Path() / "replays";
  fs::create_directories(replays);
  // Runs of earlier sessions, oldest first.
  for (int i = 1; i <= 55; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "run-%06d.plrp", i);
    std::ofstream(replays / name) << "old";
  }
  auto bot = StartBot(root.Path(), 3, 14);
  ASSERT_EQ(bot->Wait(60000), 0) << bot->ErrorText();
  const std::vector<fs::path> runs = RunFiles(replays);
  ASSERT_EQ(runs.size(), 50u);
  EXPECT_EQ(runs.front().filename(), "run-000007.plrp");
  EXPECT_EQ(runs.back().filename(), "run-000056.plrp");
  ASSERT_TRUE(fs::exists(replays / "best.plrp"));
  // The best replay plays back as the run it is.
  const fs::path report = root.Path() / "best.json";
  auto play = StartPlayback(replays / "best.plrp", report);
  ASSERT_EQ(play->Wait(60000), 0) << play->ErrorText();
  ExpectSameRun(ReadJson(report), "best");
}

TEST(Replay, ADamagedReplayStopsWithOneClearError) {
  plimbury_test::TempDir root;
  auto bot = StartBot(root.Path(), 2, 10);
  ASSERT_EQ(bot->Wait(60000), 0) << bot->ErrorText();
  const std::vector<fs::path> runs = RunFiles(root.Path() / "replays");
  ASSERT_FALSE(runs.empty());
  std::string bytes;
  {
    std::ifstream in(runs[0], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  bytes[bytes.size() / 2] ^= 0x40;
  const fs::path damaged = root.Path() / "damaged.plrp";
  std::ofstream(damaged, std::ios::binary) << bytes;
  auto play = StartPlayback(damaged, root.Path() / "report.json");
  EXPECT_EQ(play->Wait(30000), 2);
  const std::vector<std::string> errors = play->ErrorLines();
  ASSERT_EQ(errors.size(), 1u) << play->ErrorText();
  EXPECT_NE(errors[0].find("checksum does not match"), std::string::npos) << errors[0];
  EXPECT_FALSE(fs::exists(root.Path() / "report.json"));
}

}  // namespace
