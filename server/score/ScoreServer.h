#pragma once
// The HTTP side of plimbury-score: listens, refuses what is too big or too frequent, hands forms to
// the scripts and the social service, and logs one line per request.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "score/BoardCache.h"
#include "score/GoalFile.h"
#include "score/ReplayVerifier.h"
#include "score/ScoreStore.h"
#include "score/SocialStore.h"
#include "score/ServerStore.h"

namespace plimbury_score {

inline constexpr size_t kMaxBodyBytes = 16 * 1024;  // a script's form

struct ServerOptions {
  std::string listenAddress = "127.0.0.1";
  int port = 0;              // 0: any free port
  double rateLimit = 50;     // requests per second per address; 0: no limit
  int threads = 64;          // an idle kept-alive connection holds one until another connection waits
  std::vector<Goal> fileGoals;
  // A kind with no stored and no file goals serves the built-in list, so a fresh install has a goal
  // every day.
  bool defaultGoals = true;
  std::function<int64_t()> today;                  // local day number; default: the clock in TZ
  std::function<void(const std::string&)> log;     // one line, no line feed; default: stderr
  bool logRequests = true;                         // a line per request; errors are logged always
  int tokenDays = 60;                              // how long a social access token stays valid
  std::function<int64_t()> nowSeconds;             // unix time of the social service; default: the clock
  // Origins ("https://host[:port]") players' pictures may come from; empty: our own public base.
  std::vector<std::string> avatarHosts;
  // How players reach this server ("https://scores.example"); empty: http://<listen>:<port>.
  std::string publicBase;
  // The reverse proxy's address: only its X-Forwarded-For names the client. Empty: never read.
  std::string trustedProxy;
  // Posts per second per idUser (a burst of 10); 0: no limit.
  double playerPostRate = 0.5;
  // Slow clients: a request whose head, body and answer take longer than this is cut, as is a
  // connection waiting longer for a thread, connections past the cap for one client key and those
  // past the serving threads plus the queue.
  int requestSeconds = 10;
  int connectionsPerAddress = 32;
  int queueLimit = 256;
  ReplayOptions replays;                           // POST /replay; an empty folder turns it off
  bool verifiedOnly = false;                       // boards list only scores a replay verified
  size_t boardCapacity = 1024;                     // boards whose answers are kept in memory
};

class ScoreServer {
 public:
  ScoreServer(ScoreStore& scores, SocialStore& social, ServerOptions options);
  ScoreServer(ServerStore& store, ServerOptions options) : ScoreServer(store, store, std::move(options)) {}
  ~ScoreServer();
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  // The port listened on (the chosen one when asked for 0), or -1 when it cannot listen.
  int Bind();
  // Serves until Stop(); false when it could not.
  bool Run();
  // From any thread, also before Run() has started serving.
  void Stop();
  // How the board answers kept in memory are used; from any thread.
  BoardCacheStats BoardStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plimbury_score
