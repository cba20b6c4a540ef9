#pragma once
// The score store in one SQLite file (WAL): one writer at a time, readers in parallel, each on a
// connection of its own with its statements prepared once, and checkpoints off the request path.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "score/ScoreStore.h"

namespace plimbury_score {

class SqliteScoreStore final : public ScoreStore {
 public:
  // Opens or creates the file and its tables; throws when it cannot.
  explicit SqliteScoreStore(std::string path);
  ~SqliteScoreStore() override;

  void Post(const ScorePost& post) override;
  void AddPlayers(const std::vector<PlayerRecord>& players) override;
  void WorldBoard(int limit, std::vector<BoardRow>& rows) override;
  void CountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) override;
  void MultiplayerBoard(int limit, std::vector<BoardRow>& rows) override;
  std::optional<PlayerRecord> FindPlayer(std::string_view idUser) override;
  int64_t PlayerCount() override;
  bool AddGoal(GoalKind kind, std::string_view text) override;
  std::vector<std::string> Goals(GoalKind kind) override;

  struct Connection;

 private:
  class Lease;
  std::unique_ptr<Connection> Open() const;
  void CheckpointLoop();

  std::string path_;
  std::mutex writeMutex_;
  std::unique_ptr<Connection> writer_;
  std::mutex idleMutex_;
  std::vector<std::unique_ptr<Connection>> idle_;

  // The log is folded back into the file by a thread of its own, so no post waits on that write.
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool closing_ = false;
  bool written_ = false;
  std::thread checkpointer_;
};

}  // namespace plimbury_score
