// Long bot sessions of the real program, side by side: each must keep laying track to its end and
// log no error, and every run they recorded must play back to what it was (a later run of a long
// session starts from what its replay keeps, nothing of the runs before it). A seed that once found a
// fault stays in the list.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The game program with args, its output into log; -1 when it could not start.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> env, const std::filesystem::path& logFile) {
  args.insert(args.begin(), PLIMBURY_GAME_PROGRAM);
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const std::string log = logFile.string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, PLIMBURY_GAME_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

pid_t Start(Session& session, const std::vector<std::string>& env) {
  std::filesystem::create_directories(session.dir / "store");
  std::vector<std::string> args{"--headless", "--autoplay", "--seed", std::to_string(session.seed),
                                "--seconds", kSeconds, "--data-dir", (session.dir / "store").string(),
                                "--report", (session.dir / "report.json").string()};
  if (session.fixedDt) args.insert(args.end(), {"--fixed-dt", "0.0166667"});
  return Spawn(std::move(args), env, session.dir / "log.txt");
}

int WaitFor(pid_t pid) {
  int status = -1;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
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
  for (Session& session : sessions) session.status = WaitFor(session.pid);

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

  // Every run the sessions recorded, played back headless a few at a time.
  struct Playback {
    std::string label;
    std::filesystem::path replay, dir;
    pid_t pid = -1;
  };
  std::vector<Playback> playbacks;
  for (const Session& session : sessions) {
    std::vector<std::filesystem::path> runs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(session.dir / "store" / "replays", error))
      if (entry.path().filename().string().starts_with("run-")) runs.push_back(entry.path());
    EXPECT_GE(runs.size(), 2u) << "seed " << session.seed << ": a long session plays several runs";
    for (const auto& run : runs)
      playbacks.push_back({"seed " + std::to_string(session.seed) + (session.fixedDt ? "" : " free-dt") + " " +
                               run.filename().string(),
                           run, session.dir / ("play-" + run.stem().string())});
  }
  constexpr size_t kAtOnce = 8;
  for (size_t first = 0; first < playbacks.size(); first += kAtOnce) {
    const size_t end = std::min(playbacks.size(), first + kAtOnce);
    for (size_t i = first; i < end; ++i) {
      Playback& play = playbacks[i];
      std::filesystem::create_directories(play.dir);
      play.pid = Spawn({"--headless", "--replay", play.replay.string(), "--replays-dir", "off", "--data-dir",
                        (play.dir / "store").string(), "--report", (play.dir / "report.json").string()},
                       env, play.dir / "log.txt");
      ASSERT_GT(play.pid, 0) << play.label;
    }
    for (size_t i = first; i < end; ++i) {
      const Playback& play = playbacks[i];
      const int status = WaitFor(play.pid);
      SCOPED_TRACE(play.label);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(play.dir / "log.txt");
      const nlohmann::json report = nlohmann::json::parse(ReadAll(play.dir / "report.json"), nullptr, false);
      ASSERT_TRUE(report.is_object() && report.contains("replay") && report["replay"].contains("played"))
          << ReadAll(play.dir / "log.txt");
      const nlohmann::json& check = report["replay"];
      for (const char* field : {"score", "coins", "pickups", "crashFrame", "frames"})
        EXPECT_EQ(check["played"][field], check["recorded"][field]) << field << ": " << check.dump();
    }
  }
}

}  // namespace
