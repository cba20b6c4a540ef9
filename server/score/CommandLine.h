#pragma once
// The command line of plimbury-score.
#include <optional>
#include <string>
#include <vector>

#include "score/GoalFormat.h"

namespace plimbury_score {

struct ServeCommand {
  int port = -1;
  std::string db;
  std::string listen = "127.0.0.1";
  std::string goals;
  double rateLimit = 50;
  int threads = 64;
  std::string tz;  // empty: the system's
  bool defaultGoals = true;  // off with --no-default-goals
  int tokenDays = 60;        // how long a social access token stays valid
  int dbPool = 16;           // connections kept to a PostgreSQL store
  std::string publicBase;    // empty: http://<listen>:<port>
  std::vector<std::string> avatarHosts;  // empty: the public base
  std::string trustedProxy;  // empty: X-Forwarded-For is never read
  double postsPerMinute = 30;  // per idUser; 0: no limit
  int requestSeconds = 10;
  int connectionsPerAddress = 32;
  int queueLimit = 256;
  bool verifiedOnly = false;  // --boards-verified-only
  bool quiet = false;         // --quiet: no line per request
  int boardCache = 1024;      // boards kept in memory
  std::string game;           // empty: plimbury beside this program
  std::string replaysDir;     // empty: beside a SQLite file, off for PostgreSQL
  int replayWorkers = 0;      // 0: half the cores
  double replaySeconds = 10;
  int replayQueue = 64;
};

struct GoalsCommand {
  bool add = false;  // else list
  GoalKind kind = GoalKind::mission;
  std::string db;
  std::string text;
};

struct CommandLine {
  enum class Mode { serve, goals, help } mode = Mode::serve;
  ServeCommand serve;
  GoalsCommand goals;
};

extern const char* const kUsage;

// nullopt with error set when the flags are wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// True when zone names a zone file under the system's zone folder (TZDIR or /usr/share/zoneinfo).
bool IsKnownTimeZone(const std::string& zone);

}  // namespace plimbury_score
