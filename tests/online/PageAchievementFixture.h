#pragma once
// The real game booted to the main page against a small score server on a loopback port that
// answers canned bodies, with the results page at hand.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "content/GameBoot.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/TestHttpServer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {

// The canned answers of the score server's scripts; changed by tests between openings.
struct CannedScoreServer {
  std::mutex mutex;
  std::string post = "Done";
  std::string country = "null";
  std::string multiplayer = "null";
  std::string world = "null";

  void Set(std::string& field, std::string value) {
    std::lock_guard<std::mutex> lock(mutex);
    field = std::move(value);
  }
  std::string Get(const std::string& field) {
    std::lock_guard<std::mutex> lock(mutex);
    return field;
  }
};

inline bool SameColor(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class PageAchievementFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto answer = [this](std::string CannedScoreServer::*field) {
      return [this, field](const httplib::Request&, httplib::Response& response) {
        response.set_content(canned.Get(canned.*field), "text/plain");
      };
    };
    server.Server().Post("/PostScoreQZ.php", answer(&CannedScoreServer::post));
    server.Server().Post("/GetScoreCountryQZ.php", answer(&CannedScoreServer::country));
    server.Server().Post("/GetDataMultiplayerQZ.php", answer(&CannedScoreServer::multiplayer));
    server.Server().Post("/GetScoreQZ.php", answer(&CannedScoreServer::world));
  }

  void Boot() {
    HarnessOptions options;
    options.boot = false;
    options.device.uniqueIdentifier = "device-results";
    harness = std::make_unique<GameHarness>(options);
    harness->Settings().Set("score.server", server.Base());
    harness->Settings().Set("avatar.hosts", server.Base());  // the canned server serves the pictures too
    engine::Engine& engine = harness->Engine();
    EnsureWebSystem(engine);
    input = engine.GetSystem<engine::input::InputSystem>();
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    game::Modules::RefreshServerLinks();
    main = game::FindPageMainGame();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->containAchievement);
    engine::GameObject* object = main->containAchievement->Find("MainCamera");
    ASSERT_NE(object, nullptr);
    page = object->GetComponent<game::PageAchievement>();
    ASSERT_NE(page, nullptr);
  }

  // Steps with the web system polled until done() holds (real time, loopback answers).
  bool Until(const std::function<bool()>& done, double wallSeconds = 5) {
    return StepUntilWall(harness->Engine(), done, wallSeconds);
  }
  void Frames(int count) { harness->StepFrames(count); }

  bool PageShown() const { return main->containAchievement->ActiveSelf(); }
  static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "<none>"; }
  static std::string TextOf(engine::GameObject* row, const char* child) {
    engine::GameObject* object = row ? row->Find(child) : nullptr;
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
  }
  // The rows shown on a board panel.
  static std::vector<engine::GameObject*> Rows(const game::ObjectRef& panel) {
    std::vector<engine::GameObject*> rows;
    engine::GameObject* content = panel ? panel->FindDescendant("Content") : nullptr;
    for (size_t i = 0; content && i < content->ChildCount(); ++i)
      if (content->GetChild(i)->ActiveSelf() && !content->GetChild(i)->IsDestroyQueued())
        rows.push_back(content->GetChild(i));
    return rows;
  }

  CannedScoreServer canned;  // outlives the server, whose handlers read it
  TestHttpServer server;
  std::unique_ptr<GameHarness> harness;
  engine::input::InputSystem* input = nullptr;
  game::PageMainGame* main = nullptr;
  game::PageAchievement* page = nullptr;
};

}  // namespace plimbury_test
