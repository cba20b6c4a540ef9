// Replays checked by the real score server playing them back in the real game program: a best score
// with its own replay becomes verified; a best one point above its replay, another player's replay,
// a hostile file and a playback past the time limit are each refused with the reason, and the server
// goes on serving.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ProgramRunner.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One bot run's best replay, with the score and player the game itself plays it back to.
struct RecordedBest {
  std::string bytes;
  std::string player;
  long long score = 0;
};

class ReplayVerify : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    recorded_ = new RecordedBest;
    plimbury_test::TempDir root;
    plimbury_test::ChildProcess bot(PLIMBURY_GAME_PROGRAM,
                                    {"--headless", "--autoplay", "--seed", "5", "--seconds", "40", "--data-dir",
                                     (root.Path() / "data").string()});
    ASSERT_EQ(bot.Wait(60000), 0) << bot.ErrorText();
    const fs::path best = root.Path() / "data" / "replays" / "best.plrp";
    std::ifstream in(best, std::ios::binary);
    recorded_->bytes.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(recorded_->bytes.empty());
    const fs::path report = root.Path() / "report.json";
    plimbury_test::ChildProcess play(PLIMBURY_GAME_PROGRAM,
                                     {"--replay", best.string(), "--headless", "--report", report.string(),
                                      "--replays-dir", "off", "--data-dir", (root.Path() / "play").string()});
    ASSERT_EQ(play.Wait(60000), 0) << play.ErrorText();
    std::ifstream reportIn(report);
    const nlohmann::json json = nlohmann::json::parse(reportIn);
    recorded_->player = json["replay"]["player"].get<std::string>();
    recorded_->score = json["replay"]["played"]["score"].get<long long>();
    ASSERT_GT(recorded_->score, 0);
  }
  static void TearDownTestSuite() {
    delete recorded_;
    recorded_ = nullptr;
  }

  void SetUp() override {
    if (!recorded_ || recorded_->bytes.empty()) GTEST_SKIP() << "no replay was recorded";
  }

  void StartServer(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{"--port",         "0",
                                  "--db",           (folder.Path() / "scores.db").string(),
                                  "--rate-limit",   "0",
                                  "--replays-dir",  Replays().string(),
                                  "--game",         PLIMBURY_GAME_PROGRAM,
                                  "--boards-verified-only"};
    args.insert(args.end(), more.begin(), more.end());
    server = std::make_unique<score_test::ProgramRunner>(args);
    ASSERT_TRUE(server->Started());
    const std::string line = server->ReadLine();
    const size_t colon = line.rfind(':');
    ASSERT_NE(colon, std::string::npos) << line;
    port = std::stoi(line.substr(colon + 1));
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
  }

  fs::path Replays() const { return folder.Path() / "replays"; }

  void PostScore(const std::string& id, long long score) {
    const auto answer = client->Post("/PostScoreQZ.php", httplib::Params{{"table", "usePlimbury"},
                                                                        {"idUser", id},
                                                                        {"name", "P" + id.substr(0, 4)},
                                                                        {"score", std::to_string(score)}});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body, "Done");
  }

  httplib::Result SendReplay(const std::string& id, const std::string& bytes) {
    return client->Post(("/replay?idUser=" + id).c_str(), bytes, "application/octet-stream");
  }

  // The replay's state once its check is over ("verified" or "refused: why").
  std::string CheckedState(const std::string& id, const std::string& bytes) {
    const auto sent = SendReplay(id, bytes);
    if (!sent) return "no answer";
    if (sent->status != 202) return std::to_string(sent->status) + " " + sent->body;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto state = client->Get(("/replay/" + sent->body).c_str());
      if (!state) return "no answer";
      if (state->body != "queued") return state->body;
      serverLog += server->ErrorText();  // keeps the server's log pipe from filling
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "still queued";
  }

  std::string WorldBoard() {
    const auto answer = client->Post("/GetScoreQZ.php", httplib::Params{{"table", "usePlimbury"}, {"limit", "30"}});
    return answer ? answer->body : "no answer";
  }

  static RecordedBest* recorded_;
  plimbury_test::TempDir folder;
  std::unique_ptr<score_test::ProgramRunner> server;
  std::unique_ptr<httplib::Client> client;
  int port = 0;
  std::string serverLog;
};

RecordedBest* ReplayVerify::recorded_ = nullptr;

TEST_F(ReplayVerify, ABestScoreWithItsOwnReplayIsVerifiedAndOthersAreNot) {
  StartServer();
  const RecordedBest& best = *recorded_;
  PostScore(best.player, best.score);
  EXPECT_EQ(WorldBoard(), "null");  // nothing verified yet
  EXPECT_EQ(CheckedState(best.player, best.bytes), "verified");
  EXPECT_NE(WorldBoard().find(";" + std::to_string(best.score) + "\n"), std::string::npos) << WorldBoard();

  // The same replay offered as another player's, with the same score.
  const std::string other = "someone-else";
  PostScore(other, best.score);
  std::string state = CheckedState(other, best.bytes);
  EXPECT_EQ(state, "refused: the replay is another player's run");
  // The replay's own player posting one point more is a new best its replay does not reach.
  PostScore(best.player, best.score + 1);
  state = CheckedState(best.player, best.bytes);
  EXPECT_EQ(state, "refused: the replay scores " + std::to_string(best.score) + ", the player's best score is " +
                       std::to_string(best.score + 1));
  EXPECT_EQ(WorldBoard(), "null");

  // Refused replays stay for the operator with their reason; the verified one is gone.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(Replays())) {
    if (entry.path().extension() != ".reason") continue;
    ++kept;
    fs::path replay = entry.path();
    EXPECT_TRUE(fs::exists(replay.replace_extension(".plrp"))) << entry.path();
  }
  EXPECT_EQ(kept, 2);
}

TEST_F(ReplayVerify, HostileFilesAreRefusedWithTheirReasonAndTheServerKeepsServing) {
  StartServer();
  const RecordedBest& best = *recorded_;
  PostScore(best.player, best.score);
  std::string future = best.bytes;
  future[4] = 9;
  std::string flipped = best.bytes;
  flipped[flipped.size() - 3] = static_cast<char>(flipped[flipped.size() - 3] ^ 0x40);
  std::string huge = best.bytes;
  huge[8] = huge[9] = huge[10] = huge[11] = static_cast<char>(0xFF);  // unpacks to 4 GiB
  struct Case {
    const char* name;
    std::string bytes;
    std::string state;
  };
  const std::vector<Case> cases{
      {"empty", "", "400 refused: not a replay: shorter than a replay's header"},
      {"not a replay", std::string(200, 'x'), "400 refused: not a replay: no replay mark"},
      {"truncated", best.bytes.substr(0, best.bytes.size() - 10), "400 refused: replay damaged: it says"},
      {"a newer format", future, "400 refused: unknown replay format 9"},
      {"a body unpacking to 4 GiB", huge, "400 refused: replay too large"},
      {"a flipped byte", flipped, "refused: the replay is damaged: its checksum does not match"},
  };
  for (const Case& c : cases) {
    const std::string state = CheckedState(best.player, c.bytes);
    EXPECT_TRUE(state.starts_with(c.state)) << c.name << ": " << state;
    const auto health = client->Get("/");
    ASSERT_TRUE(health) << c.name;
    EXPECT_EQ(health->status, 200);
  }

  // Past the size cap, in another type, or for no player: refused before anything is queued.
  const auto large = SendReplay(best.player, std::string(300 * 1024, 'x'));
  ASSERT_TRUE(large);
  EXPECT_EQ(large->status, 413);
  const auto form = client->Post(("/replay?idUser=" + best.player).c_str(), best.bytes, "text/plain");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->status, 415);
  const auto nobody = client->Post("/replay", best.bytes, "application/octet-stream");
  ASSERT_TRUE(nobody);
  EXPECT_EQ(nobody->status, 400);
  const auto unknown = client->Get("/replay/0123456789abcdef");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
  // Still verifies a good one.
  EXPECT_EQ(CheckedState(best.player, best.bytes), "verified");
}

TEST_F(ReplayVerify, APlaybackPastTheTimeLimitIsKilledAndRefused) {
  StartServer({"--replay-seconds", "0.05"});
  PostScore(recorded_->player, recorded_->score);
  EXPECT_EQ(CheckedState(recorded_->player, recorded_->bytes), "refused: the playback ran past the time limit of 0.05 s");
  EXPECT_EQ(WorldBoard(), "null");
}

TEST_F(ReplayVerify, APlaybackOnTheServerReachesNoScoreServer) {
  // The game boots over the replay's saved values and posts its score as it starts; a playback must
  // not, even when the server's environment names a score server for the game.
  httplib::Server listener;
  std::atomic<int> requests{0};
  listener.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content("Done", "text/plain");
  });
  const int listenerPort = listener.bind_to_any_port("127.0.0.1");
  ASSERT_GT(listenerPort, 0);
  std::thread serving([&] { listener.listen_after_bind(); });
  const std::string address = "http://127.0.0.1:" + std::to_string(listenerPort) + "/";
  setenv("PLIMBURY_SCORE_SERVER", address.c_str(), 1);
  StartServer();
  unsetenv("PLIMBURY_SCORE_SERVER");
  PostScore(recorded_->player, recorded_->score);
  EXPECT_EQ(CheckedState(recorded_->player, recorded_->bytes), "verified");
  listener.stop();
  serving.join();
  EXPECT_EQ(requests.load(), 0);
}

TEST_F(ReplayVerify, AFullQueueRefusesWith503) {
  // One worker and room for one waiting replay: of six sent at once, the worker can have taken at
  // most one or two by the last (a playback takes far longer than six sends), so some are refused.
  StartServer({"--replay-workers", "1", "--replay-queue", "1", "--replay-seconds", "2"});
  std::vector<int> statuses;
  for (int i = 0; i < 6; ++i) {
    const auto sent = SendReplay(recorded_->player, recorded_->bytes);
    ASSERT_TRUE(sent);
    statuses.push_back(sent->status);
  }
  EXPECT_EQ(statuses.front(), 202);
  EXPECT_EQ(statuses.back(), 503);
  for (const int status : statuses) EXPECT_TRUE(status == 202 || status == 503) << status;
}

TEST_F(ReplayVerify, TheGameSendsTheReplayOfANewBestAfterItsPostAndTheBestBecomesVerified) {
  StartServer();
  // Runs that end at their first crash, so the results page posts each one's score.
  const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/";
  plimbury_test::ChildProcess game(PLIMBURY_GAME_PROGRAM,
                                   {"--headless", "--autoplay", "--autoplay-continue", "no", "--seed", "5", "--seconds",
                                    "60", "--data-dir", (folder.Path() / "game").string(), "--score-server", address});
  ASSERT_EQ(game.Wait(60000), 0) << game.ErrorText();
  std::string board = WorldBoard();
  for (int i = 0; i < 200 && board == "null"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    board = WorldBoard();
  }
  EXPECT_NE(board, "null");
  serverLog += server->ErrorText();
  const auto count = [&](const std::string& text) {
    size_t found = 0;
    for (size_t at = serverLog.find(text); at != std::string::npos; at = serverLog.find(text, at + 1)) ++found;
    return found;
  };
  // Each best goes once, after the post that carried it; no run's post sends an older best again.
  EXPECT_GE(count("POST /replay 202"), 1u) << serverLog;
  EXPECT_LT(count("POST /replay 202"), count("POST /PostScoreQZ.php 200")) << serverLog;
  EXPECT_EQ(count("refused"), 0u) << serverLog;
}

}  // namespace
