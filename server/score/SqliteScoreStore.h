#pragma once
// The score and social store in one SQLite file (WAL): one writer at a time, readers in parallel, each on a
// connection of its own with its statements prepared once, and checkpoints off the request path.
struct sqlite3;

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "score/ServerStore.h"

namespace plimbury_score {

class SqliteScoreStore final : public ServerStore {
 public:
  // Opens or creates the file and its tables; throws when it cannot.
  // Past walLimitBytes the write-ahead log is folded back and truncated at the next round, even
  // if that waits a moment for readers, so steady posts cannot grow it without end.
  static constexpr int64_t kDefaultWalLimitBytes = 64LL << 20;
  explicit SqliteScoreStore(std::string path, int64_t walLimitBytes = kDefaultWalLimitBytes);
  ~SqliteScoreStore() override;

  PostOutcome Post(const ScorePost& post) override;
  void AddPlayers(const std::vector<PlayerRecord>& players) override;
  void WorldBoard(int limit, std::vector<BoardRow>& rows) override;
  void CountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) override;
  void VerifiedWorldBoard(int limit, std::vector<BoardRow>& rows) override;
  void VerifiedCountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) override;
  void MultiplayerBoard(int limit, std::vector<BoardRow>& rows) override;
  bool MarkVerified(std::string_view idUser, int64_t score) override;
  std::optional<PlayerRecord> FindPlayer(std::string_view idUser) override;
  int64_t PlayerCount() override;
  bool AddGoal(GoalKind kind, std::string_view text) override;
  std::vector<std::string> Goals(GoalKind kind) override;

  // The social half, in SqliteSocialStore.cpp.
  bool CreateAccount(const Account& account, std::string_view nameKey) override;
  std::optional<Account> FindAccountByName(std::string_view nameKey) override;
  std::optional<Account> FindAccount(uint64_t id) override;
  void AddToken(std::string_view tokenHash, uint64_t user, int64_t expires, int64_t now) override;
  std::optional<uint64_t> TokenUser(std::string_view tokenHash, int64_t now) override;
  void RevokeToken(std::string_view tokenHash) override;
  void SetUploadedPicture(uint64_t user, const std::string& png) override;
  void SetBuiltInPicture(uint64_t user, int avatar) override;
  std::optional<std::string> UploadedPicture(uint64_t user) override;
  void SetAppScore(uint64_t user, int64_t score, int64_t at) override;
  std::optional<SocialScore> AppScore(uint64_t user) override;
  std::vector<SocialScore> AppScores(uint64_t user, int limit) override;
  FriendState Friendship(uint64_t user, uint64_t other) override;
  FriendState RequestFriend(uint64_t user, uint64_t other) override;
  bool AcceptFriend(uint64_t user, uint64_t other) override;
  std::vector<FriendEntry> Friends(uint64_t user) override;
  void RecordShare(const ShareRecord& share) override;
  void RecordAppRequest(const AppRequestRecord& request) override;
  std::vector<AppRequestRecord> AppRequestsOn(uint64_t from, std::string_view day) override;
  std::vector<ShareRecord> SharesOn(uint64_t from, std::string_view day) override;

  struct Connection;

 private:
  class Lease;
  std::unique_ptr<Connection> Open() const;
  void CheckpointLoop();
  // Tells the checkpoint thread there is something to fold back; called with writeMutex_ held.
  void MarkWritten();

  std::string path_;
  int64_t walLimitBytes_;
  std::mutex writeMutex_;
  std::unique_ptr<Connection> writer_;
  std::mutex idleMutex_;
  std::vector<std::unique_ptr<Connection>> idle_;

  // The log is folded back into the file by a thread of its own, so no post waits on that write.
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool closing_ = false;
  // Set by the writer's commit hook once the log passes the limit; the next round truncates it.
  std::atomic<bool> foldWanted_{false};
  int64_t pageBytes_ = 4096;
  static int OnWalCommit(void* store, ::sqlite3* db, const char* name, int frames);
  bool written_ = false;
  std::thread checkpointer_;
};

}  // namespace plimbury_score
