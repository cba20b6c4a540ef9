/*
 * Turns each social call into one web request under the graph address and keeps it in pending_,
 * with its finish step, until Pump finds it done. Apart from logout, every finish step runs the
 * request through ErrorOf, which also ends the login when the service refuses the token. Init
 * brings back a saved login, so it comes before calls that need the token. Callbacks with no
 * request to wait for go through queued_, so a caller is called back from Pump and not from inside
 * its own call.
 */
#include "platform/sdk/GraphSocialNetwork.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/WebSystem.h"

namespace engine::sdk {
namespace {

// The service's pictures are 128 x 128; anything much larger is no picture of it.
constexpr int kGraphPictureSide = 512;
constexpr size_t kGraphPictureBytes = 512 * 1024;

// The query is cut off first, so "/42/picture?width=128" counts as a picture. The length check
// keeps size() - 8 from wrapping round on a shorter path.
bool IsPicturePath(const std::string& path) {
  const std::string bare = path.substr(0, path.find('?'));
  return bare.size() >= 8 && bare.compare(bare.size() - 8, 8, "/picture") == 0;
}

std::string ShownPath(const std::string& path) { return path.substr(0, path.find_first_of("?#")); }

}  // namespace

GraphSocialNetwork::GraphSocialNetwork(std::string graphAddress, std::filesystem::path credentialFile)
    : graphAddress_(std::move(graphAddress)), credentialFile_(std::move(credentialFile)) {
  while (!graphAddress_.empty() && graphAddress_.back() == '/') graphAddress_.pop_back();
}

// The saved login is in place when this returns, but done waits for the next Pump.
void GraphSocialNetwork::Init(std::function<void()> done) {
  credential_ = LoadSocialCredential(credentialFile_, static_cast<long long>(std::time(nullptr)));
  initialized_ = true;
  if (done) queued_.push_back(std::move(done));
}

std::string GraphSocialNetwork::ErrorOf(const engine::net::WebRequest& request, std::string* message) {
  if (request.Succeeded()) return {};
  // Status 0 means no HTTP answer arrived, so there is no body to read a code from.
  if (request.Status() == 0) {
    if (message) *message = request.Error();
    return kSocialNoConnection;
  }
  std::string code = SocialErrorCode(request.Body(), "http_" + std::to_string(request.Status()), message);
  if (message && message->empty()) *message = request.Error();
  // With several requests under way when the token is refused, only the first to finish gets in
  // here; after that credential_ is empty.
  if (code == kSocialNotLoggedIn && credential_) {
    // The service no longer takes the token (revoked or expired there): the login here ends too.
    engine::Log::Info("social: the service ended the login; logged out here");
    credential_.reset();
    DeleteSocialCredential(credentialFile_);
  }
  return code;
}

// A null form sends no body, while an empty form still counts as one; Graph relies on this to keep
// a post without fields a post. The token is copied into the header here, so later changes to
// credential_ don't touch a request already sent.
void GraphSocialNetwork::Send(const std::string& path, const GraphForm* form, bool withToken, Finish finish) {
  engine::net::WebHeaders headers;
  if (withToken && credential_) headers.push_back("Authorization: Bearer " + credential_->token);
  engine::net::WebForm body;
  if (form)
    for (const auto& [name, value] : *form) body.AddField(name, value);
  engine::net::WebRequestLimits limits;
  // Only picture reads get this limit; other requests keep the web system's defaults.
  if (!form && IsPicturePath(path)) limits.maxBodyBytes = kGraphPictureBytes;
  pending_.push_back({engine::net::Send(graphAddress_ + path, form ? &body : nullptr, headers, limits), std::move(finish)});
}

void GraphSocialNetwork::LogIn(const std::string& name, const std::string& password, bool createAccount,
                               LogInDone done) {
  const GraphForm form = {{"name", name}, {"password", password}};
  Send(createAccount ? "/accounts" : "/login", &form, false, [this, done](const engine::net::WebRequest& request) {
    std::string message;
    std::string code = ErrorOf(request, &message);
    if (code.empty()) {
      // With exceptions off, a body that is not JSON gives a discarded value. It fails is_object()
      // below, the credential stays empty, and the login ends as a bad answer.
      const nlohmann::json answer = nlohmann::json::parse(request.Body(), nullptr, false);
      SocialCredential credential;
      // A missing key reads as null, so absent and wrongly typed fields fail the same way. The
      // is_object() test must come first, because value() throws on anything else.
      if (answer.is_object() && answer.value("id", nlohmann::json()).is_string() &&
          answer.value("token", nlohmann::json()).is_string() &&
          answer.value("expires", nlohmann::json()).is_number_integer()) {
        credential.id = answer["id"].get<std::string>();
        credential.name = answer.value("name", nlohmann::json()).is_string() ? answer["name"].get<std::string>() : "";
        credential.token = answer["token"].get<std::string>();
        credential.expires = answer["expires"].get<long long>();
      }
      std::string problem;
      if (credential.id.empty() || credential.token.empty()) {
        code = kSocialBadAnswer;
        message = "the login answer holds no id and token";
      } else if (!SaveSocialCredential(credentialFile_, credential, problem)) {
        // Logged in for this session; the next start asks again.
        engine::Log::Warningf("social: %s; the login lasts this session only", problem.c_str());
      }
      // A refused or unreadable answer does not overwrite the login held before.
      if (code.empty()) credential_ = std::move(credential);
    }
    if (!code.empty()) engine::Log::Infof("social: login refused: %s (%s)", code.c_str(), message.c_str());
    // The second argument tells whether anyone is logged in now, not whether this attempt worked:
    // an earlier login may still stand after a refusal.
    if (done) done(code, credential_.has_value());
  });
}

void GraphSocialNetwork::LogOut(std::function<void()> done) {
  if (!credential_) {
    if (done) queued_.push_back(std::move(done));
    return;
  }
  // The token goes with this request; here it is forgotten at once, whatever the service answers.
  Send("/logout", nullptr, true, [done](const engine::net::WebRequest&) {
    if (done) done();
  });
  // Must follow Send, which reads the token from credential_ to build its header.
  credential_.reset();
  DeleteSocialCredential(credentialFile_);
}

void GraphSocialNetwork::Graph(const std::string& path, GraphMethod method, const GraphForm& form, GraphDone done) {
  Send(path, method == GraphMethod::Post ? &form : nullptr, true, [this, path, done](const engine::net::WebRequest& request) {
    GraphAnswer answer;
    answer.errorCode = ErrorOf(request, &answer.error);
    if (answer.Ok()) {
      // Only a read is decoded as a picture; a post to a picture path returns its body as text.
      if (IsPicturePath(path) && request.Method() == engine::net::WebMethod::Get) {
        answer.picture = engine::net::DecodePicture(request.Body(), ShownPath(path), kGraphPictureSide);
        if (!answer.picture) {
          answer.errorCode = kSocialBadAnswer;
          answer.error = "the picture does not decode";
        }
      } else {
        answer.text = request.Body();
      }
    }
    if (done) done(answer);
  });
}

void GraphSocialNetwork::ShareLink(const std::string& url, const std::string& title, const std::string& description,
                                   const std::string&, std::function<void(const std::string& errorCode)> done) {
  const GraphForm form = {{"link", url}, {"title", title}, {"description", description}};
  Send("/me/shares", &form, true, [this, done](const engine::net::WebRequest& request) {
    std::string message;
    const std::string code = ErrorOf(request, &message);
    if (!code.empty()) engine::Log::Infof("social: the share was not recorded: %s", code.c_str());
    if (done) done(code);
  });
}

// Blank names are skipped and don't count towards the limit; a limit of 0 or less means none. With
// a limit of 2, "a", "", "b", "c" are sent as "a,b".
void GraphSocialNetwork::AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                                    const std::string&, const std::string& title,
                                    std::function<void(const std::string& raw)> done) {
  std::string names;
  int count = 0;
  for (const std::string& name : to) {
    if (name.empty()) continue;
    if (maxRecipients > 0 && count >= maxRecipients) break;
    if (!names.empty()) names.push_back(',');
    names += name;
    ++count;
  }
  const GraphForm form = {{"message", message}, {"title", title}, {"to", names}};
  Send("/me/apprequests", &form, true, [this, done](const engine::net::WebRequest& request) {
    std::string error;
    const std::string code = ErrorOf(request, &error);
    if (!code.empty()) engine::Log::Infof("social: the invitation was not sent: %s", code.c_str());
    // An empty string is how the caller learns of a failure; the code itself goes only to the log.
    if (done) done(code.empty() ? request.Body() : std::string());
  });
}

void GraphSocialNetwork::Pump() {
  DeliverResume();
  // Swapped out first, because a callback may queue another (a LogOut while logged out does) and
  // the list must not grow under the loop. The new one runs at the next Pump.
  delivering_.swap(queued_);
  for (auto& call : delivering_) call();
  delivering_.clear();
  // Handlers may send more; those wait for their own answers.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].request->Done()) {
      // Finished requests leave pending_ before any finish step runs, since a step may call Send
      // and add to pending_. Erasing in place keeps the rest in sending order, and i stays put
      // because the next request has moved into its position.
      finishing_.push_back(std::move(pending_[i]));
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (Pending& done : finishing_) done.finish(*done.request);
  finishing_.clear();
}

}  // namespace engine::sdk
