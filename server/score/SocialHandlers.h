#pragma once
// The social service's operations: accounts, login, the player's profile and picture, the game's
// scores, friends, shares and invitations. Requests come in already read; answers go out as JSON
// (or a PNG). Knows nothing of HTTP transport.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "score/FormFields.h"
#include "score/LoginFailures.h"
#include "score/SocialStore.h"

namespace plimbury_score {

inline constexpr const char* kJsonType = "application/json; charset=utf-8";
inline constexpr const char* kPngType = "image/png";
inline constexpr int kDefaultTokenDays = 60;
inline constexpr int kMaxSocialBoardRows = 30;

struct SocialRequest {
  std::string_view authorization;  // the Authorization header
  std::string_view contentType;
  std::string_view body;
  std::string_view pathId;         // the {id} of a path that has one
};

struct SocialAnswer {
  int status = 200;
  std::string contentType = kJsonType;
  std::string body;
};

struct SocialOptions {
  int tokenDays = kDefaultTokenDays;
  std::function<int64_t()> now;                  // unix seconds; default: the system clock
  std::function<void(const std::string&)> log;   // one line; never given a password or a token
};

class SocialHandlers {
 public:
  SocialHandlers(SocialStore& store, SocialOptions options);

  void CreateAccount(const SocialRequest& request, SocialAnswer& answer);
  void Login(const SocialRequest& request, SocialAnswer& answer);
  void Logout(const SocialRequest& request, SocialAnswer& answer);
  void Me(const SocialRequest& request, SocialAnswer& answer);
  void MyPicture(const SocialRequest& request, SocialAnswer& answer);
  void SetMyPicture(const SocialRequest& request, SocialAnswer& answer);
  void Avatars(const SocialRequest& request, SocialAnswer& answer);
  void AvatarPicture(const SocialRequest& request, SocialAnswer& answer);
  void UserPicture(const SocialRequest& request, SocialAnswer& answer);
  void UserScores(const SocialRequest& request, SocialAnswer& answer);
  void AppScores(const SocialRequest& request, SocialAnswer& answer);
  void PostScore(const SocialRequest& request, SocialAnswer& answer);
  void RequestFriend(const SocialRequest& request, SocialAnswer& answer);
  void Friends(const SocialRequest& request, SocialAnswer& answer);
  void AcceptFriend(const SocialRequest& request, SocialAnswer& answer);
  void Share(const SocialRequest& request, SocialAnswer& answer);
  void AppRequest(const SocialRequest& request, SocialAnswer& answer);

  // {"error":{"code":…,"message":…}} with the status.
  static void Refuse(SocialAnswer& answer, int status, std::string_view code, std::string_view message);
  // The key names are compared by: the cleaned name with ASCII letters in lower case.
  static std::string NameKey(std::string_view cleanName);
  // The cleaned name when it is 1..24 characters, else nothing.
  static std::optional<std::string> AccountName(std::string_view raw);

 private:
  // The holder of the request's token, or nothing with the 401 answer set.
  std::optional<Account> Holder(const SocialRequest& request, SocialAnswer& answer);
  void IssueToken(const Account& account, int status, SocialAnswer& answer);
  void SendPicture(const Account& account, SocialAnswer& answer);
  int64_t Now() const { return options_.now(); }
  std::string Today() const;
  int64_t NextStamp();
  const std::string& DecoyHash();

  SocialStore& store_;
  SocialOptions options_;
  LoginFailures failures_;
  // Checked against when a name is unknown, so that answer takes as long as a wrong password.
  std::once_flag decoyMade_;
  std::string decoyHash_;
  std::atomic<int64_t> lastStamp_{0};
};

}  // namespace plimbury_score
