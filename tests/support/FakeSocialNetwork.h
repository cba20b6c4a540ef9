#pragma once
// A scripted social network: logins answer as scripted, graph requests answer from a table of
// canned answers by path (an unknown path answers "not_found"). Answers are held until Pump, or,
// with holdAnswers, until the test releases them one by one in any order.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/SocialNetwork.h"

namespace plimbury_test {

class FakeSocialNetwork final : public engine::sdk::SocialNetwork {
 public:
  // ---- the script ----
  bool loggedIn = false;
  std::string userId = "100", userName = "Tester";
  std::string logInError;                  // the code a login answers with, empty: it succeeds
  std::map<std::string, engine::sdk::GraphAnswer> answers;  // by path, as asked
  std::string shareError;
  std::string appRequestAnswer = R"({"request":"1","to":""})";
  bool holdAnswers = false;

  // ---- what the game asked ----
  struct Call {
    std::string path;
    engine::sdk::GraphMethod method;
    engine::sdk::GraphForm form;
  };
  std::vector<Call> calls;
  int logIns = 0, logOuts = 0, shares = 0, activations = 0, appRequests = 0;
  std::vector<std::string> invitedNames;

  // Sets the canned JSON answer of a path.
  void Answer(const std::string& path, std::string json);
  // A picture answer of side x side.
  void AnswerPicture(const std::string& path, int side = 128);
  // The calls to a path (with its query).
  int CallsTo(const std::string& path) const;
  // Held answers waiting for release.
  size_t Held() const { return held_.size(); }
  // Delivers the held answer at index (0: the oldest).
  void Release(size_t index);

  void Init(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { ++activations; }
  bool IsLoggedIn() const override { return loggedIn; }
  std::string CurrentUserId() const override { return loggedIn ? userId : std::string(); }
  std::string CurrentUserName() const override { return loggedIn ? userName : std::string(); }
  void LogIn(const std::string& name, const std::string& password, bool createAccount,
             engine::sdk::LogInDone done) override;
  void LogOut(std::function<void()> done) override;
  void Graph(const std::string& path, engine::sdk::GraphMethod method, const engine::sdk::GraphForm& form,
             engine::sdk::GraphDone done) override;
  std::string GraphAddress() const override { return "http://graph.test/graph"; }
  void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& photoUrl, std::function<void(const std::string& errorCode)> done) override;
  void AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                  const std::string& data, const std::string& title,
                  std::function<void(const std::string& raw)> done) override;
  void Pump() override;

 private:
  bool initialized_ = false;
  std::vector<std::function<void()>> queued_;
  std::deque<std::function<void()>> held_;
};

}  // namespace plimbury_test
