// The goal boxes against a scripted score server: what is refused, what is offered and accepted,
// Apply and Cancel, and an answer that comes after a run began.
#include <atomic>
#include <mutex>

#include "GoalsFixture.h"
#include "platform/net/TestHttpServer.h"
#include "state/AllLanguages.h"
#include "state/SaveLoadData.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using game::Modules;

class GoalsFetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* path : {"/GetMissions.php", "/GetChallenge.php"})
      server.Server().Post(path, [this, path = std::string(path)](const httplib::Request& request, httplib::Response& response) {
        std::string body;
        int delayMs = 0;
        {
          std::lock_guard<std::mutex> lock(mutex);
          body = path == "/GetMissions.php" ? missionBody : challengeBody;
          delayMs = delay;
          tables.push_back(request.get_param_value("table"));
        }
        if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        response.set_content(body, "text/plain");
      });
    game.Boot(server.Base(), {2026, 12, 23, 12, 0, 0});
    ASSERT_TRUE(game.Fetched());
  }
  void Answer(std::string mission, std::string challengeText, int delayMs = 0) {
    std::lock_guard<std::mutex> lock(mutex);
    missionBody = std::move(mission);
    challengeBody = std::move(challengeText);
    delay = delayMs;
  }

  TestHttpServer server;
  std::mutex mutex;
  std::string missionBody = "null", challengeBody = "null";
  int delay = 0;
  std::vector<std::string> tables;
  GoalsGame game;
};

TEST_F(GoalsFetchTest, AnAnswerThatIsNoGoalShowsTheEmptyStateAndIsLogged) {
  {
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_NE(std::find(tables.begin(), tables.end(), "MissionsiRun"), tables.end());
    EXPECT_NE(std::find(tables.begin(), tables.end(), "ChallengeiRun"), tables.end());
  }
  const char* const missionCases[] = {
      "null", "", "a;b;0;3;0",                  // five fields
      "a;b;0;3;0;100;x",                        // seven
      "a;b;9;3;0;100",                          // no item kind 9
      "a;b;0;3;5;100",                          // no reward kind 5
      "a;b;0;0;0;100",                          // a count never reached
      "a;b;0;99999999999999999999;0;100",       // past what a number holds
      "a;b;0;3;0;100\n",                        // a trailing line feed
      "a;b;0;3;0;100 ",                         // a trailing space
      "a;b;-1;3;0;100",
  };
  for (const char* body : missionCases) {
    Answer(body, "null");
    LogCapture log;
    game.missions->StartShowMessage(false);
    ASSERT_TRUE(game.Fetched()) << body;
    EXPECT_TRUE(game.NoContentShown(*game.missions)) << body;
    EXPECT_EQ(game.missions->textNoContent->GetText(), game::AllLanguages::menuNoMissions[game::kLangEnglish]) << body;
    EXPECT_EQ(game.missions->textApplyCancel->GetText(), "Apply") << body;
    EXPECT_TRUE(Modules::dataMissionsUse.empty()) << body;
    EXPECT_TRUE(log.Contains("mission")) << body;
  }
  const char* const challengeCases[] = {
      "null", "", "a;b;RUN;1",          // four fields
      "a;b;RUN;1;3,6;x",                // six
      "a;b;RUN;1;3,3",                  // nothing to draw
      "a;b;RUN;1;3,x",
      "a;b;RUN;1;36",                   // no range
      "a;b;RUN;8;3,6",                  // no reward kind 8
      "a;b;R-N;1;3,6",                  // a letter the track has no model of
      "a;b;;1;3,6",                     // no word
      "a;b;RUN;1;3,6\n",
      "a;b;RUN;1;3,99999999999999999999",
  };
  for (const char* body : challengeCases) {
    Answer("null", body);
    LogCapture log;
    game.challenge->StartShowMessage(false);
    ASSERT_TRUE(game.Fetched()) << body;
    EXPECT_TRUE(game.NoContentShown(*game.challenge)) << body;
    EXPECT_EQ(game.challenge->textNoContent->GetText(), game::AllLanguages::menuNoChallenge[game::kLangEnglish]) << body;
    EXPECT_TRUE(Modules::dataChallengeUse.empty()) << body;
    EXPECT_TRUE(log.Contains("challenge")) << body;
  }
  // Apply with nothing on offer only closes the box.
  game.page->ButtonMissionsClick();
  game.harness->StepSeconds(0.5f);
  ASSERT_TRUE(game.missions->messageBox->ActiveSelf());
  game.missions->ButtonApplyCancelClick();
  game.harness->StepSeconds(0.5f);
  EXPECT_FALSE(game.missions->messageBox->ActiveSelf());
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
}

TEST_F(GoalsFetchTest, TheFirstGoalIsTakenWithoutAskingThenCancelAndApplyChangeIt) {
  const std::string first = "m1;Cups;0;3;1;2", second = "m2;Stars;1;4;0;500";
  Answer(first, "c1;Run;RUN;1;3,6");
  game.missions->StartShowMessage(false);
  game.challenge->StartShowMessage(false);
  ASSERT_TRUE(game.Fetched());
  // Taken at once, saved, and the button now drops it.
  EXPECT_EQ(Modules::dataMissionsUse, first);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissions", true), first);
  EXPECT_EQ(Modules::dataChallengeUse, "c1;Run;RUN;1;3,6");
  EXPECT_EQ(game.missions->textApplyCancel->GetText(), "Cancel");
  EXPECT_EQ(game.missions->numRequire->GetText(), "x3");
  EXPECT_EQ(game.missions->numResult->GetText(), "x2");
  EXPECT_EQ(game.challenge->textValueText->GetText(), "RUN");
  EXPECT_EQ(Modules::totalItemMissions, 3);
  EXPECT_GE(Modules::totalBonusChallenge, 3);
  EXPECT_LT(Modules::totalBonusChallenge, 6);

  // Cancel empties and saves at once; the next goal is only offered now.
  Answer(second, "null", 100);
  game.missions->ButtonApplyCancelClick();
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissions", true), "");
  EXPECT_TRUE(game.NoContentShown(*game.missions));
  ASSERT_TRUE(game.Fetched());
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_EQ(Modules::dataMissionsNew, second);
  EXPECT_FALSE(game.NoContentShown(*game.missions));
  EXPECT_EQ(game.missions->textApplyCancel->GetText(), "Apply");
  game.missions->ButtonApplyCancelClick();
  EXPECT_EQ(Modules::dataMissionsUse, second);
  EXPECT_EQ(game.missions->textApplyCancel->GetText(), "Cancel");

  // The accepted goal survives a restart and is shown, not fetched again.
  const std::filesystem::path folder = game.harness->DataDir();
  game.harness->Shutdown();
  GoalsGame again;
  again.Boot(server.Base(), {2026, 12, 23, 13, 0, 0}, folder);
  EXPECT_EQ(Modules::dataMissionsUse, second);
  EXPECT_FALSE(again.missions->Fetching());
  EXPECT_EQ(again.missions->textApplyCancel->GetText(), "Cancel");
  EXPECT_EQ(Modules::totalItemMissions, 4);
}

TEST_F(GoalsFetchTest, AnAnswerThatArrivesAfterTheRunBeganChangesNothing) {
  Answer("m1;Cups;0;3;1;2", "null", 400);
  game.missions->StartShowMessage(false);
  LogCapture log;
  game.page->ClickPlayGame(false);
  ASSERT_TRUE(game.Fetched());
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_TRUE(log.Contains("dropped"));
}

TEST_F(GoalsFetchTest, TheBotOpensABoxWithAGoalOnOfferAndTakesIt) {
  // A player who dropped a goal gets the next one only by Apply.
  Modules::autoGetMissions = false;
  Answer("m1;Cups;0;3;1;2", "null");
  game.missions->StartShowMessage(false);
  ASSERT_TRUE(game.Fetched());
  ASSERT_TRUE(Modules::dataMissionsUse.empty());
  for (int frame = 0; frame < 60 * 6 && Modules::dataMissionsUse.empty(); ++frame) game.Play();
  EXPECT_EQ(Modules::dataMissionsUse, "m1;Cups;0;3;1;2");
}

}  // namespace
}  // namespace plimbury_test
