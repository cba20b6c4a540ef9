// Long bot sessions of the real program, side by side: each must keep laying track to its end and
// log no error. A seed that once found a fault stays in the list.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProgramBeside.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// 3, 14, 19, 22: a balloon taken in mid-air used to strand the run in the flight phase. 11 did the
// same with the frame time of a headless session left to the program, so it also runs that way.
// The others ride balloons too.
const int kSeeds[] = {3, 6, 9, 10, 11, 14, 18, 19, 20, 21, 22, 23, 25, 30};
constexpr int kFreeFrameTimeSeeds[] = {11};
constexpr const char* kSeconds = "300";

struct Session {
  int seed = 0;
  bool fixedDt = true;
  std::filesystem::path dir;
  pid_t pid = -1;
  int status = -1;
};

std::vector<std::string> Environment(const std::filesystem::path& home) {
  // The sessions read no settings or data of the machine's user.
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (text.rfind("XDG_CONFIG_HOME=", 0) == 0 || text.rfind("XDG_DATA_HOME=", 0) == 0 ||
        text.rfind("PLIMBURY_", 0) == 0)
      continue;
    env.push_back(text);
  }
  env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
  env.push_back("XDG_DATA_HOME=" + (home / "data").string());
  return env;
}

pid_t Start(Session& session, std::vector<std::string> env) {
  std::filesystem::create_directories(session.dir / "store");
  std::vector<std::string> args{PLIMBURY_GAME_PROGRAM, "--headless", "--autoplay", "--seed", std::to_string(session.seed),
                                "--seconds", kSeconds, "--data-dir", (session.dir / "store").string(),
                                "--report", (session.dir / "report.json").string()};
  if (session.fixedDt) args.insert(args.end(), {"--fixed-dt", "0.0166667"});
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const std::string log = (session.dir / "log.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, PLIMBURY_GAME_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BotSoak, LongSessionsKeepLayingTrackAndLogNoError) {
  plimbury_test::TempDir home;
  const std::vector<std::string> env = Environment(home.Path());
  std::vector<Session> sessions;
  for (int seed : kSeeds) sessions.push_back({seed, true, home.Path() / ("seed" + std::to_string(seed))});
  for (int seed : kFreeFrameTimeSeeds)
    sessions.push_back({seed, false, home.Path() / ("seed" + std::to_string(seed) + "-free-dt")});
  for (Session& session : sessions) {
    session.pid = Start(session, env);
    ASSERT_GT(session.pid, 0) << "could not start " << PLIMBURY_GAME_PROGRAM << ": " << std::strerror(errno);
  }
  for (Session& session : sessions)
    while (waitpid(session.pid, &session.status, 0) < 0 && errno == EINTR) {
    }

  for (const Session& session : sessions) {
    SCOPED_TRACE("seed " + std::to_string(session.seed) + (session.fixedDt ? "" : " (free frame time)"));
    const std::string log = ReadAll(session.dir / "log.txt");
    EXPECT_TRUE(WIFEXITED(session.status) && WEXITSTATUS(session.status) == 0) << log;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.rfind("error", 0), 0u) << line;

    const nlohmann::json report = nlohmann::json::parse(ReadAll(session.dir / "report.json"), nullptr, false);
    ASSERT_TRUE(report.is_object()) << "no report; log:\n" << log;
    EXPECT_GE(report.value("seconds", 0.0), 299.9);
    EXPECT_GT(report.value("segmentsLaidLast60s", 0), 0)
        << "no track laid in the last minute; the session ended in phase " << report.value("phase", "?")
        << " with " << report.value("segmentsLaid", 0) << " segments";
    EXPECT_GE(report.value("runs", 0), 1);
  }
}

}  // namespace
