#pragma once
// What the server keeps: players with their best score and race counts, and the operator's goals.
// SQLite is the one implementation here; another database fits behind the same operations.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "score/GoalFormat.h"

namespace plimbury_score {

// One post, already checked and cleaned. at orders ties: the earlier stamp ranks first.
struct ScorePost {
  std::string idUser;
  std::string name;
  std::string avatar;
  std::string country;
  int64_t score = 0;
  int64_t win = 0;
  int64_t lose = 0;
  int64_t fail = 0;
  int64_t at = 0;
};

struct PlayerRecord {
  std::string idUser;
  std::string name;
  std::string avatar;
  std::string country;
  int64_t score = 0;
  int64_t scoreReached = 0;  // stamp of the post that set the best score
  int64_t wins = 0;
  int64_t losses = 0;
  int64_t fails = 0;
  int64_t winsReached = 0;   // stamp of the post that last raised the wins
  bool verified = false;     // a replay of the best score played back to that same score
};

// Where a post left its player, for what caches boards: the best score and wins after it, whether
// the player has raced at all, and the country before it (empty for a new player).
struct PostOutcome {
  int64_t score = 0;
  int64_t wins = 0;
  bool raced = false;
  std::string previousCountry;
};

// One line of a board: name, picture address, the ranked number (score or wins), and the
// player's country (the web board's flag; the scripts leave it out).
struct BoardRow {
  std::string idUser;  // who the row is: never shown
  std::string name;
  std::string avatar;
  int64_t value = 0;
  std::string country;
  bool verified = false;  // the best score a replay played back to
};

// Every operation may be called from many threads at once. Failures throw std::exception.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // Keeps the higher score, takes the new name, avatar and country, adds the race counts.
  virtual PostOutcome Post(const ScorePost& post) = 0;
  // Bulk load in one transaction (imports, benchmarks); an existing idUser is replaced.
  virtual void AddPlayers(const std::vector<PlayerRecord>& players) = 0;

  // Best first; rows is cleared first, and keeps its capacity between calls.
  virtual void WorldBoard(int limit, std::vector<BoardRow>& rows) = 0;
  virtual void CountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) = 0;
  // The same boards with only the players whose best score a replay has verified.
  virtual void VerifiedWorldBoard(int limit, std::vector<BoardRow>& rows) = 0;
  virtual void VerifiedCountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) = 0;
  // Players who raced at all, by wins.
  virtual void MultiplayerBoard(int limit, std::vector<BoardRow>& rows) = 0;

  // Marks the player's best score verified when it is still score; false when the player is unknown
  // or has another best. A later, higher post clears the mark.
  virtual bool MarkVerified(std::string_view idUser, int64_t score) = 0;

  virtual std::optional<PlayerRecord> FindPlayer(std::string_view idUser) = 0;
  // Changes other than posts (bulk loads, replay marks) are counted, so what keeps boards in memory
  // knows to read them again.
  uint64_t OtherChanges() const { return otherChanges_.load(std::memory_order_acquire); }

  // Whether other server processes write to the same store, so what one keeps in memory can go
  // stale without it seeing the post.
  virtual bool SharedWithOtherServers() const { return false; }
  virtual int64_t PlayerCount() = 0;

  // False when the same goal is already there. The caller checks the format first.
  virtual bool AddGoal(GoalKind kind, std::string_view text) = 0;
  // In the order they were added.
  virtual std::vector<std::string> Goals(GoalKind kind) = 0;

 protected:
  // After such a change is written.
  void NoteOtherChange() { otherChanges_.fetch_add(1, std::memory_order_acq_rel); }

 private:
  std::atomic<uint64_t> otherChanges_{0};
};

}  // namespace plimbury_score
