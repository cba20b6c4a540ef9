/*
 * Runs each parameterised test against a live server thread and hands HTTP answers back as a plain
 * status and body. SetUp only fills in options, so a test may still change them; Start then opens
 * the store, binds, starts the thread and connects the client. The posting helpers go through that
 * client, so they need Start first. Log lines arrive through a callback and are read by the test
 * under one mutex. TearDown drops the client, then stops and joins the server.
 */
#pragma once
// A real score server on a free loopback port, in this process, over a fresh store: a SQLite file, or
// a new database of the private PostgreSQL cluster (skipped with the reason when none can start).
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "score/ScoreServer.h"
#include "PostgresCluster.h"
#include "score/ServerStore.h"
#include "support/TempDir.h"

namespace score_test {

using ScratchFolder = plimbury_test::TempDir;

struct Reply {
  int status = 0;  // 0: no answer at all
  std::string body;
};

enum class Backend { sqlite, postgres };

// GoogleTest puts this text into the test name, where punctuation and spaces are not allowed;
// PrintTo below supplies the readable form for messages.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::sqlite ? "Sqlite" : "Postgres";
}
inline void PrintTo(Backend backend, std::ostream* out) { *out << (backend == Backend::sqlite ? "SQLite" : "PostgreSQL"); }

// Every test of a suite runs on each backend.
#define SCORE_SERVER_BACKENDS(Suite)                                                                 \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                          \
                           ::testing::Values(::score_test::Backend::sqlite, ::score_test::Backend::postgres), \
                           ::score_test::BackendName)

class ScoreServerTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Tests that need other options set them before calling Start().
  void SetUp() override {
    // A skip in SetUp returns from it at once and keeps the test body from running, but TearDown
    // still runs, with nothing started.
    if (GetParam() == Backend::postgres && !PostgresCluster::Shared())
      GTEST_SKIP() << "PostgreSQL cannot be started here: " << PostgresCluster::Problem();
    options.rateLimit = 0;
    options.playerPostRate = 0;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      logLines.push_back(line);
    };
  }

  void Start() {
    const std::string db = GetParam() == Backend::postgres ? PostgresCluster::Shared()->NewDatabase()
                                                           : folder.File("scores.db");
    store = plimbury_score::OpenStore(db);
    server = std::make_unique<plimbury_score::ScoreServer>(*store, options);
    port = server->Bind();
    // On failure this leaves Start before any thread or client exists, which TearDown allows for.
    ASSERT_GT(port, 0);
    serving = std::thread([this] { server->Run(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
  }

  // The checks cover a test that was skipped or never called Start. Stop has to come before join,
  // or join would wait on a server still running; a thread left joinable would end the whole
  // process when destroyed.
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
  // Sends the body exactly as given, so a test can post text that a Params map could not express.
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

  // Returns a copy made under the lock, so the caller can walk it while the server goes on
  // logging.
  std::vector<std::string> LogLines() {
    std::lock_guard lock(logMutex);
    return logLines;
  }

  // Members are destroyed in reverse order, so the server goes before the store it refers to, and
  // the store before the folder holding its SQLite file.
  ScratchFolder folder;
  plimbury_score::ServerOptions options;
  std::unique_ptr<plimbury_score::ServerStore> store;
  std::unique_ptr<plimbury_score::ScoreServer> server;
  std::unique_ptr<httplib::Client> client;
  std::thread serving;
  int port = 0;
  std::mutex logMutex;
  std::vector<std::string> logLines;
};

}  // namespace score_test
