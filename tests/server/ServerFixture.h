#pragma once
// A real score server on a free loopback port, in this process, over a fresh SQLite file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "score/ScoreServer.h"
#include "score/SqliteScoreStore.h"
#include "support/TempDir.h"

namespace score_test {

using ScratchFolder = plimbury_test::TempDir;

struct Reply {
  int status = 0;  // 0: no answer at all
  std::string body;
};

class ScoreServerTest : public ::testing::Test {
 protected:
  // Tests that need other options set them before calling Start().
  void SetUp() override {
    options.rateLimit = 0;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      logLines.push_back(line);
    };
  }

  void Start() {
    store = std::make_unique<plimbury_score::SqliteScoreStore>(folder.File("scores.db"));
    server = std::make_unique<plimbury_score::ScoreServer>(*store, options);
    port = server->Bind();
    ASSERT_GT(port, 0);
    serving = std::thread([this] { server->Run(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
  }

  void TearDown() override {
    client.reset();
    if (server) server->Stop();
    if (serving.joinable()) serving.join();
  }

  Reply Post(const std::string& script, const httplib::Params& form) {
    auto result = client->Post(("/" + script).c_str(), form);
    if (!result) return {};
    return {result->status, result->body};
  }
  Reply PostBody(const std::string& script, const std::string& body) {
    auto result = client->Post(("/" + script).c_str(), body, "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, result->body};
  }

  // A post of the game's own form.
  Reply PostScore(const std::string& id, const std::string& name, long long score,
                  const std::string& country = "VN", int win = 0, int lose = 0, int fail = 0,
                  const std::string& avatar = "Null") {
    return Post("PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", id}, {"name", name},
                                    {"avatar", avatar}, {"score", std::to_string(score)},
                                    {"country", country}, {"win", std::to_string(win)},
                                    {"lose", std::to_string(lose)}, {"fail", std::to_string(fail)}});
  }
  Reply CountryBoard(const std::string& country, const std::string& limit = "30") {
    return Post("GetScoreCountryQZ.php", {{"table", "usePlimbury"}, {"limit", limit}, {"country", country}});
  }
  Reply WorldBoard(const std::string& limit = "30") {
    return Post("GetScoreQZ.php", {{"table", "usePlimbury"}, {"limit", limit}});
  }
  Reply MultiplayerBoard() {
    return Post("GetDataMultiplayerQZ.php", {{"table", "usePlimbury"}, {"limit", "30"}});
  }

  std::vector<std::string> LogLines() {
    std::lock_guard lock(logMutex);
    return logLines;
  }

  ScratchFolder folder;
  plimbury_score::ServerOptions options;
  std::unique_ptr<plimbury_score::SqliteScoreStore> store;
  std::unique_ptr<plimbury_score::ScoreServer> server;
  std::unique_ptr<httplib::Client> client;
  std::thread serving;
  int port = 0;
  std::mutex logMutex;
  std::vector<std::string> logLines;
};

}  // namespace score_test
