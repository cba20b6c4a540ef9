#pragma once
// The social network on our own service: accounts with a name and a password, a bearer token kept
// in the data folder (SocialCredential), and the graph paths under the service's address. Answers
// come through the engine's web system and are handed over by Pump() on the main thread.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/net/WebRequest.h"
#include "platform/sdk/SocialCredential.h"
#include "platform/sdk/SocialNetwork.h"

namespace engine::sdk {

class GraphSocialNetwork final : public SocialNetwork {
 public:
  // graphAddress: "http://host:port/graph" (a trailing "/" is dropped); credentialFile: where the login is kept.
  GraphSocialNetwork(std::string graphAddress, std::filesystem::path credentialFile);

  void Init(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return credential_.has_value(); }
  std::string CurrentUserId() const override { return credential_ ? credential_->id : std::string(); }
  std::string CurrentUserName() const override { return credential_ ? credential_->name : std::string(); }
  void LogIn(const std::string& name, const std::string& password, bool createAccount, LogInDone done) override;
  void LogOut(std::function<void()> done) override;
  void Graph(const std::string& path, GraphMethod method, const GraphForm& form, GraphDone done) override;
  std::string GraphAddress() const override { return graphAddress_; }
  void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& photoUrl, std::function<void(const std::string& errorCode)> done) override;
  void AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                  const std::string& data, const std::string& title,
                  std::function<void(const std::string& raw)> done) override;
  void Pump() override;

 private:
  using Finish = std::function<void(const engine::net::WebRequest& request)>;
  void Send(const std::string& path, const GraphForm* form, bool withToken, Finish finish);
  // The error code of a finished request (empty when it succeeded); a refused token ends the login.
  std::string ErrorOf(const engine::net::WebRequest& request, std::string* message);

  std::string graphAddress_;
  std::filesystem::path credentialFile_;
  std::optional<SocialCredential> credential_;
  bool initialized_ = false;
  struct Pending {
    engine::net::WebRequestHandle request;
    Finish finish;
  };
  std::vector<Pending> pending_, finishing_;
  std::vector<std::function<void()>> queued_, delivering_;
};

}  // namespace engine::sdk
