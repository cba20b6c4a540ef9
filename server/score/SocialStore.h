#pragma once
// What the social service keeps: accounts, their access tokens, pictures, the game's scores of each
// player, friendships, shares and invitations. Implemented by the same store class as the scores,
// in the same file, so another database takes both over together.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plimbury_score {

struct Account {
  uint64_t id = 0;
  std::string name;          // as shown, cleaned
  std::string passwordHash;  // an Argon2id string, never the password
  int avatar = 0;            // the built-in picture chosen, 0 when an uploaded one is set
};

struct SocialScore {
  uint64_t id = 0;
  std::string name;
  int64_t score = 0;
};

enum class FriendState { none, outgoing, incoming, friends };

struct FriendEntry {
  uint64_t id = 0;
  std::string name;
  FriendState state = FriendState::none;
};

// A recorded invitation: who sent it, on which day, and whom it reached.
struct AppRequestRecord {
  uint64_t id = 0;
  uint64_t from = 0;
  std::string day;  // YYYY-MM-DD, UTC
  std::string message;
  std::string title;
  std::vector<uint64_t> to;
};

struct ShareRecord {
  uint64_t id = 0;
  uint64_t from = 0;
  std::string day;
  std::string link;
  std::string title;
  std::string description;
};

// Every operation may be called from many threads at once. Failures throw std::exception.
class SocialStore {
 public:
  virtual ~SocialStore() = default;

  // False when the id or the name (compared by nameKey) is taken.
  virtual bool CreateAccount(const Account& account, std::string_view nameKey) = 0;
  virtual std::optional<Account> FindAccountByName(std::string_view nameKey) = 0;
  virtual std::optional<Account> FindAccount(uint64_t id) = 0;

  // Tokens are known only by their hash. Times are unix seconds; adding one drops those expired at now.
  virtual void AddToken(std::string_view tokenHash, uint64_t user, int64_t expires, int64_t now) = 0;
  // The holder of a token that is still valid at now.
  virtual std::optional<uint64_t> TokenUser(std::string_view tokenHash, int64_t now) = 0;
  virtual void RevokeToken(std::string_view tokenHash) = 0;

  // An uploaded picture (a PNG the server made); setting one clears the built-in choice.
  virtual void SetUploadedPicture(uint64_t user, const std::string& png) = 0;
  // A built-in picture (1..N); drops any upload.
  virtual void SetBuiltInPicture(uint64_t user, int avatar) = 0;
  virtual std::optional<std::string> UploadedPicture(uint64_t user) = 0;

  // The game's score of a player: set, not kept at the best. at orders ties, earlier first.
  virtual void SetAppScore(uint64_t user, int64_t score, int64_t at) = 0;
  virtual std::optional<SocialScore> AppScore(uint64_t user) = 0;
  // The player and their friends who have a score, best first, at most limit.
  virtual std::vector<SocialScore> AppScores(uint64_t user, int limit) = 0;

  virtual FriendState Friendship(uint64_t user, uint64_t other) = 0;
  // Asks other; when other had already asked user, both become friends. Returns the state after.
  virtual FriendState RequestFriend(uint64_t user, uint64_t other) = 0;
  // Accepts other's request to user; false when there was none.
  virtual bool AcceptFriend(uint64_t user, uint64_t other) = 0;
  virtual std::vector<FriendEntry> Friends(uint64_t user) = 0;

  virtual void RecordShare(const ShareRecord& share) = 0;
  virtual void RecordAppRequest(const AppRequestRecord& request) = 0;
  // The invitations a player sent on a day (what a reward check reads).
  virtual std::vector<AppRequestRecord> AppRequestsOn(uint64_t from, std::string_view day) = 0;
  virtual std::vector<ShareRecord> SharesOn(uint64_t from, std::string_view day) = 0;
};

}  // namespace plimbury_score
