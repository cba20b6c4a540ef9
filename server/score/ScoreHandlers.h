#pragma once
// The server's scripts: form fields in, status and plain-text body out. Knows nothing of HTTP
// transport, so every rule here holds whatever carries the requests.
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "score/BoardCache.h"
#include "score/FormFields.h"
#include "score/GoalFile.h"
#include "score/RateLimiter.h"
#include "score/ScoreStore.h"

namespace plimbury_score {

inline constexpr const char* kScoreTable = "usePlimbury";
inline constexpr const char* kMissionTable = "MissionsiRun";
inline constexpr const char* kChallengeTable = "ChallengeiRun";
inline constexpr int kMaxBoardRows = 30;
// One post adds at most this many races (wins, then losses, then fails), whatever it claims.
inline constexpr int64_t kMaxRacesAddedPerPost = 20;
inline constexpr size_t kScriptCount = 6;
inline constexpr size_t kDefaultBoardCapacity = 1024;
// Where other servers post to the same store, a kept board is read again once it is this old.
inline constexpr std::chrono::milliseconds kSharedBoardExpiry{500};

struct Answer {
  int status = 200;
  std::string body;
};

class ScoreHandlers {
 public:
  using DayFunction = std::function<int64_t()>;
  using LogFunction = std::function<void(const std::string&)>;

  // fileGoals come after the goals added to the store; today gives the local day number.
  ScoreHandlers(ScoreStore& store, std::vector<Goal> fileGoals, DayFunction today, LogFunction warn);
  // Whether a kind the operator gave no goals of serves the built-in list (DefaultGoals.h).
  void SetDefaultGoals(bool on) { defaultGoals_ = on; }
  // Whether the score boards list only the players whose best score a replay verified.
  void SetVerifiedOnly(bool on) { verifiedOnly_ = on; }

  // Avatars outside these origins are stored as Null; the list must outlive the handlers.
  void SetAvatarHosts(const std::vector<std::string>* origins) { avatarHosts_ = origins; }
  // Posts per second per idUser, with a burst; 0 for no limit. Set before serving.
  void SetPostRate(double perSecond, double burst);

  // How many boards the answers are kept in memory for (the least recently asked for go first).
  // Set before serving.
  void SetBoardCapacity(size_t boards);
  BoardCacheStats BoardStats() const { return boards_->Stats(); }

  // path is the script's path, "/PostScoreQZ.php" and so on.
  static bool IsScript(std::string_view path);
  static const std::array<std::string_view, kScriptCount>& Scripts();
  // A player's identifier as posted: 1 to 128 bytes, no control characters.
  static bool IsIdUser(std::string_view id);
  void Handle(std::string_view path, const FormFields& form, Answer& answer);

  // 1..30; a missing or unreadable limit asks for the most.
  static int ClampLimit(std::string_view text);

 private:
  void PostScore(const FormFields& form, Answer& answer);
  void Board(std::string_view path, const FormFields& form, Answer& answer);
  void GoalOfTheDay(GoalKind kind, Answer& answer);
  int64_t NextStamp();

  ScoreStore& store_;
  std::vector<Goal> fileGoals_;
  DayFunction today_;
  LogFunction warn_;
  bool defaultGoals_ = true;
  const std::vector<std::string>* avatarHosts_ = nullptr;
  std::unique_ptr<RateLimiter> postLimiter_;
  std::unique_ptr<BoardCache> boards_;
  bool verifiedOnly_ = false;
  std::atomic<int64_t> lastStamp_{0};
  std::mutex warnedMutex_;
  std::set<std::string> warned_;
};

}  // namespace plimbury_score
