// A replay played back against the real score server sends it nothing: no score post, no goals
// fetched. The same run played live does reach the server, so the quiet is the playback's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "online/ScoreServerProgram.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"

namespace plimbury_test {
namespace {

namespace fs = std::filesystem;

class ReplayOffline : public ScoreServerTest {};

TEST_F(ReplayOffline, APlaybackNeitherPostsNorFetches) {
  const std::string server = "http://127.0.0.1:" + std::to_string(port) + "/";
  const fs::path data = folder.Path() / "player";
  ChildProcess bot(PLIMBURY_GAME_PROGRAM, {"--headless", "--autoplay", "--seed", "7", "--seconds", "40", "--data-dir",
                                           data.string(), "--score-server", server});
  ASSERT_EQ(bot.Wait(60000), 0) << bot.ErrorText();
  const std::string live = this->server->ErrorText();
  EXPECT_NE(live.find("/PostScoreQZ.php"), std::string::npos) << live;
  EXPECT_NE(live.find("/GetMissions.php"), std::string::npos) << live;

  std::vector<fs::path> runs;
  for (const auto& entry : fs::directory_iterator(data / "replays"))
    if (entry.path().filename().string().starts_with("run-")) runs.push_back(entry.path());
  ASSERT_FALSE(runs.empty());
  std::sort(runs.begin(), runs.end());
  ChildProcess play(PLIMBURY_GAME_PROGRAM, {"--replay", runs.front().string(), "--headless", "--data-dir",
                                            (folder.Path() / "viewer").string(), "--score-server", server});
  ASSERT_EQ(play.Wait(60000), 0) << play.ErrorText();
  EXPECT_EQ(this->server->ErrorText(), "");
}

}  // namespace
}  // namespace plimbury_test
