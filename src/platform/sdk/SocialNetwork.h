#pragma once
// The social network as the game needs it: an account login, the graph service's requests (profile,
// pictures, scores, friends), the share and invitation dialogs' sends, and the application's resume
// notice. Every answer is queued and handed over by Pump() on the main thread, in arrival order; an
// answer whose network is gone goes nowhere.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Texture.h"

namespace engine::sdk {

enum class GraphMethod { Get, Post };
using GraphForm = std::vector<std::pair<std::string, std::string>>;

// Error codes the game maps to its own texts. The service's own codes ("wrong_login", "name_taken",
// "bad_name", "bad_password", "slow_down", "token", "not_found", "self" ...) pass through as sent.
inline constexpr const char* kSocialNoConnection = "connection";
inline constexpr const char* kSocialBadAnswer = "bad_answer";
inline constexpr const char* kSocialNotLoggedIn = "token";

struct GraphAnswer {
  std::string errorCode;  // empty on success
  std::string error;      // the log's text of the error; never shown to the player
  std::string text;       // the raw answer (JSON), empty for a picture
  std::shared_ptr<const engine::render::Texture> picture;  // for picture paths, when one decoded
  bool Ok() const { return errorCode.empty(); }
};

using GraphDone = std::function<void(const GraphAnswer& answer)>;
// errorCode empty on success; loggedIn tells whether an account is logged in now.
using LogInDone = std::function<void(const std::string& errorCode, bool loggedIn)>;

class SocialNetwork {
 public:
  virtual ~SocialNetwork();

  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  // Reports that the application came to the front (the service keeps no counter of it here).
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual std::string CurrentUserId() const = 0;
  // The account's name as the service knows it, empty when logged out.
  virtual std::string CurrentUserName() const = 0;
  // Logs in with an account's name and password, or first creates that account.
  virtual void LogIn(const std::string& name, const std::string& password, bool createAccount, LogInDone done) = 0;
  // Ends the login here and on the service; the kept credential is deleted at once.
  virtual void LogOut(std::function<void()> done) = 0;

  // path starts with "/" and is relative to GraphAddress().
  virtual void Graph(const std::string& path, GraphMethod method, const GraphForm& form, GraphDone done) = 0;
  // The base of every graph path ("http://host:port/graph"), without a trailing "/".
  virtual std::string GraphAddress() const = 0;

  // The share dialog's send: done gets an error code, empty on success.
  virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                         const std::string& photoUrl, std::function<void(const std::string& errorCode)> done) = 0;
  // The invitation's send to players named in to; done gets the raw answer (JSON whose "to" holds the
  // invited ids separated by ","), empty on failure.
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                          const std::string& data, const std::string& title,
                          std::function<void(const std::string& raw)> done) = 0;

  // Delivers queued answers; main thread, once a frame.
  virtual void Pump() = 0;

  // The application was resumed: the handler runs at the next Pump.
  void SetResumeHandler(std::function<void()> handler) { resume_ = std::move(handler); }
  void NotifyResumed() { resumed_ = true; }

 protected:
  void DeliverResume();

 private:
  std::function<void()> resume_;
  bool resumed_ = false;
};

// Reads the service's error object {"error":{"code":…,"message":…}} from an answer body; the code,
// or fallback when there is none.
std::string SocialErrorCode(const std::string& body, const std::string& fallback, std::string* message = nullptr);

}  // namespace engine::sdk
