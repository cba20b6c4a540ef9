#pragma once
// The real score server for the online tests: plimbury-score is built into the same folder as the
// test program. ScoreServerTest starts it on a free loopback port and boots the real game against it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "support/ProgramBeside.h"

namespace plimbury_test {

inline std::string ScoreProgram() { return ProgramBeside("plimbury-score"); }

}  // namespace plimbury_test

#include "content/GameBoot.h"
#include "platform/net/NetTestSupport.h"
#include "platform/ui/UiSystem.h"
#include "server/ProgramRunner.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {

class ScoreServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(ScoreProgram())) GTEST_SKIP() << "plimbury-score is not built beside the tests";
    std::vector<std::string> args{"--port", "0", "--db", (folder.Path() / "scores.sqlite").string(), "--rate-limit", "0"};
    args.insert(args.end(), extraServerArgs.begin(), extraServerArgs.end());
    server = std::make_unique<score_test::ProgramRunner>(args);
    ASSERT_TRUE(server->Started());
    const std::string line = server->ReadLine();
    const size_t colon = line.rfind(':');
    ASSERT_NE(colon, std::string::npos) << line;
    port = std::stoi(line.substr(colon + 1));
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
  }

  // The real game booted to its main scene with the server as its score server.
  void BootMainScene(const std::string& deviceIdentifier) {
    HarnessOptions options;
    options.boot = false;
    options.device.uniqueIdentifier = deviceIdentifier;
    harness = std::make_unique<GameHarness>(options);
    harness->Settings().Set("score.server", "http://127.0.0.1:" + std::to_string(port) + "/");
    engine::Engine& engine = harness->Engine();
    EnsureWebSystem(engine);
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    game::Modules::RefreshServerLinks();
    main = game::FindPageMainGame();
    ASSERT_NE(main, nullptr);
  }

  TempDir folder;
  std::vector<std::string> extraServerArgs;  // flags a fixture adds before this SetUp runs
  std::unique_ptr<score_test::ProgramRunner> server;
  std::unique_ptr<httplib::Client> client;
  int port = 0;
  std::unique_ptr<GameHarness> harness;
  game::PageMainGame* main = nullptr;
};

}  // namespace plimbury_test
