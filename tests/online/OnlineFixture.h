#pragma once
// The score exchanges against a loopback server: an engine with a web system, the game state reset
// and its server links aimed at the test server, and an owner component for the routines.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "content/StateHooks.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/TestHttpServer.h"
#include "platform/net/WebFixture.h"
#include "state/Modules.h"

namespace plimbury_test {

class ExchangeOwner : public engine::Component {
  ENGINE_COMPONENT(ExchangeOwner)
 public:
  bool statusPost = false;
};

inline engine::Settings ShortTimeout() {
  engine::Settings settings;
  settings.Set("net.timeout", "1");
  return settings;
}

inline engine::DeviceProfile TestDevice(std::string identifier = "device-1") {
  engine::DeviceProfile profile;
  profile.uniqueIdentifier = std::move(identifier);
  return profile;
}

class OnlineTest : public ::testing::Test {
 protected:
  explicit OnlineTest(engine::DeviceProfile profile = TestDevice()) : web(ShortTimeout(), std::move(profile)) {
    game::ResetModules();
    game::WireStateHooks();  // as every boot does
    game::Modules::linkPost = server.Url("/PostScoreQZ.php");
    game::Modules::linkGetCountry = server.Url("/GetScoreCountryQZ.php");
    game::Modules::linkGetDataMultiplayer = server.Url("/GetDataMultiplayerQZ.php");
    // The test server also stands in for the picture host; other hosts stay refused.
    web.Settings().Set("avatar.hosts", server.Url("/"));
    game::Modules::linkGet = server.Url("/GetScoreQZ.php");
    owner = web.Engine().CreateObject("Owner")->AddComponent<ExchangeOwner>();
    for (const char* path : {"/PostScoreQZ.php", "/GetScoreCountryQZ.php", "/GetDataMultiplayerQZ.php", "/GetScoreQZ.php"})
      server.Server().Post(path, [this, path = std::string(path)](const httplib::Request&, httplib::Response& response) {
        Answer answer;
        {
          std::lock_guard<std::mutex> lock(answersMutex_);
          answer = answers_[path];
        }
        if (answer.hold) server.HoldUntilReleased(5);
        if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
      });
  }
  ~OnlineTest() override { game::ResetModules(); }

  // What the server answers at a path (status 200 "null" until set); hold: wait for Release() first;
  // delayMs: answer that much later.
  struct Answer {
    std::string body = "null";
    int status = 200;
    bool hold = false;
    int delayMs = 0;
  };
  void SetAnswer(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(answersMutex_);
    answers_[path] = std::move(answer);
  }
  void AnswerPost(std::string text, int status = 200) { SetAnswer("/PostScoreQZ.php", {std::move(text), status}); }
  void AnswerBoard(const std::string& path, std::string text, int status = 200) {
    SetAnswer(path, {std::move(text), status});
  }

  // Game time runs fast (the waiting rule's 10 s of polling pass in a few hundred frames).
  bool Run(const std::function<bool()>& done, double wallSeconds = 5) { return web.StepUntil(done, wallSeconds, 0.05f); }

  std::mutex answersMutex_;
  std::map<std::string, Answer> answers_;
  TestHttpServer server;
  WebEngine web;
  ExchangeOwner* owner = nullptr;
};

}  // namespace plimbury_test
