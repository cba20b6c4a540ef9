// Settings come from the file, then the environment, then the command line; secrets stay out of logs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>

#include "platform/core/Settings.h"
#include "support/TempDir.h"

namespace {

// Feeds settings from a temporary file, the environment and direct Set calls, and checks which
// value wins, when GetInt falls back to its default and what Describe shows. The second test gives
// LoadFile a FIFO and then a folder, on another thread, so that a read that blocks shows up as a
// timeout.
TEST(Settings, LaterSourcesOverrideEarlierOnesAndSecretsAreMasked) {
  plimbury_test::TempDir dir;
  std::filesystem::path file = dir.Path() / "settings.conf";
  // net.timeout stands after the line without an equals sign, so reading 12 from it proves that a
  // bad line does not end the load.
  std::ofstream(file) << "# comment\nscore.server = http://file:1\nsave.key = hunter2\nbroken line\nnet.timeout=12\n";
  setenv("PLIMBURY_SCORE_SERVER", "http://env:2", 1);
  engine::Settings settings;
  settings.MarkSecret("save.key");
  settings.LoadFile(file);
  settings.LoadEnvironment({"score.server"});
  unsetenv("PLIMBURY_SCORE_SERVER");
  EXPECT_EQ(settings.Get("score.server"), "http://env:2");
  settings.Set("score.server", "http://flag:3");
  EXPECT_EQ(settings.Get("score.server"), "http://flag:3");
  EXPECT_EQ(settings.GetInt("net.timeout", 15), 12);
  EXPECT_EQ(settings.GetInt("score.server", 15), 15) << "not a number: the default";
  EXPECT_EQ(settings.Get("missing", "dflt"), "dflt");
  std::string described = settings.Describe();
  EXPECT_EQ(described.find("hunter2"), std::string::npos);
  EXPECT_NE(described.find("save.key=(set)"), std::string::npos);
  EXPECT_EQ(engine::Settings::EnvironmentName("rooms.server"), "PLIMBURY_ROOMS_SERVER");
}

TEST(Settings, AFileThatIsNotARegularFileIsRefusedAtOnce) {
  plimbury_test::TempDir dir;
  std::filesystem::path fifo = dir.Path() / "settings.conf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto loaded = std::async(std::launch::async, [&] {
    engine::Settings settings;
    settings.LoadFile(fifo);
    settings.LoadFile(dir.Path());  // a folder in its place
    return settings.Describe();
  });
  // The destructor of a future from std::async waits for its thread. If the reader were still
  // blocked, the failed assertion below would hang on leaving the test, so the FIFO's write end is
  // opened and closed first.
  bool finished = loaded.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!finished) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets a blocked reader go
  ASSERT_TRUE(finished) << "reading a FIFO as the settings file blocked";
  EXPECT_EQ(loaded.get(), "");
}

}  // namespace
