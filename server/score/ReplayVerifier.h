#pragma once
// Replays of best scores, checked by playing them back in the game program itself. The game keeps
// its state per process, so each replay plays in a process of its own: a hostile or endless file
// costs one worker its time limit and never the server. Jobs wait in a bounded queue; the state of
// each is kept in memory and a refused replay is kept in the folder with its reason beside it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "score/ScoreStore.h"

namespace plimbury_score {

inline constexpr size_t kMaxReplayBytes = 256 * 1024;

struct ReplayOptions {
  std::string game;     // the game program; empty: "plimbury" beside this program
  std::string folder;   // where replays wait and refused ones are kept
  int workers = 0;      // 0: half the cores, at least one
  double seconds = 10;  // a playback still going past this is killed and the replay refused
  size_t queue = 64;    // replays waiting beyond the running ones; more are refused
};

enum class ReplayState { queued, verified, refused };

struct ReplayStatus {
  ReplayState state = ReplayState::queued;
  std::string reason;  // refused: why
};

// What one playback came to, as the game reported it.
struct PlaybackResult {
  bool finished = false;  // the game played the run to its end and wrote its report
  std::string problem;    // why not, when not
  std::string player;
  int64_t score = 0;
};

// The reason a body is not a replay this server can play, or empty. Looks at the fixed header only:
// its mark, its format version and its sizes against the body's length.
std::string ReplayHeaderProblem(std::string_view body);

class ReplayVerifier {
 public:
  using LogFunction = std::function<void(const std::string&)>;
  ReplayVerifier(ScoreStore& store, ReplayOptions options, LogFunction log);
  ~ReplayVerifier();
  ReplayVerifier(const ReplayVerifier&) = delete;
  ReplayVerifier& operator=(const ReplayVerifier&) = delete;

  // The new replay's id, or nothing when the queue is full. The body's header was checked.
  std::optional<std::string> Submit(std::string idUser, std::string body);
  std::optional<ReplayStatus> Status(const std::string& id);
  const ReplayOptions& Options() const { return options_; }


 private:
  struct Job {
    std::string id;
    std::string idUser;
    std::string body;
  };
  void Work();
  void Verify(const Job& job);
  // Plays file in the game with the limits of options; a stop set meanwhile ends the playback.
  static PlaybackResult Play(const ReplayOptions& options, const std::string& file, const std::string& scratch,
                             const std::atomic<bool>& stop);
  void Finish(const std::string& id, ReplayStatus status);

  ScoreStore& store_;
  ReplayOptions options_;
  LogFunction log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  std::map<std::string, ReplayStatus> states_;
  std::deque<std::string> finishedOrder_;  // the oldest finished states are forgotten first
  bool stopping_ = false;
  std::atomic<bool> stop_{false};  // the playbacks under way end at once
  std::vector<std::thread> workers_;
};

}  // namespace plimbury_score
