#pragma once
// The score and social store on a PostgreSQL server that several plimbury-score processes may share.
// Every operation runs on a pooled connection with its statements prepared once; writes that read
// before they change take row or advisory locks, so processes side by side answer as one would.
#include <string>

#include "score/PostgresPool.h"
#include "score/ServerStore.h"

namespace plimbury_score {

class PostgresStore final : public ServerStore {
 public:
  // Connects, applies the migrations the database lacks; throws when it cannot.
  PostgresStore(std::string address, int poolSize);

  PostOutcome Post(const ScorePost& post) override;
  void AddPlayers(const std::vector<PlayerRecord>& players) override;
  void WorldBoard(int limit, std::vector<BoardRow>& rows) override;
  void CountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) override;
  void VerifiedWorldBoard(int limit, std::vector<BoardRow>& rows) override;
  void VerifiedCountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) override;
  void MultiplayerBoard(int limit, std::vector<BoardRow>& rows) override;
  bool MarkVerified(std::string_view idUser, int64_t score) override;
  std::optional<PlayerRecord> FindPlayer(std::string_view idUser) override;
  bool SharedWithOtherServers() const override { return true; }
  int64_t PlayerCount() override;
  bool AddGoal(GoalKind kind, std::string_view text) override;
  std::vector<std::string> Goals(GoalKind kind) override;

  // The social half, in PostgresSocialStore.cpp.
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

 private:
  PostgresPool pool_;
};

// Prepares the statements of each half on a new connection (one function per file).
void PrepareScoreStatements(pqxx::connection& connection);
void PrepareSocialStatements(pqxx::connection& connection);

}  // namespace plimbury_score
