/*
 * Drives the loader that fills the in-run opponent lists (fbNameEnemy, fbHighScore, fbAvatarEnemy)
 * from the score server's country board. CallStart empties the lists and posts the player's score;
 * the board is asked for only after the post is answered with exactly "Done". The fixture sets
 * that answer up front, and tests override it or the board's answer before starting a run. Run
 * steps frames until the lists change, because answers come over loopback in real time. The last
 * test boots the real main scene instead.
 */
#include <string>

#include "online/LoadListEnemy.h"
#include "online/OnlineFixture.h"
#include "support/GameHarness.h"

namespace {

using game::Modules;
using plimbury_test::LogCapture;
using plimbury_test::OnlineTest;

class LoadListEnemyTest : public OnlineTest {
 protected:
  LoadListEnemyTest() {
    loader = web.Engine().CreateObject("LoadListEnemy")->AddComponent<game::LoadListEnemy>();
    AnswerPost("Done");
  }
  size_t BoardRequests() { return server.RecordedAt("/GetScoreCountryQZ.php").size(); }
  game::LoadListEnemy* loader = nullptr;
};

TEST_F(LoadListEnemyTest, KeepsTheRowsAtLeastTheBestScoreBestFirst) {
  // With a best score of 1000, 1500 and the equal 1000 stay, 999 falls below, and the last line
  // has too few fields to be a row.
  AnswerBoard("/GetScoreCountryQZ.php", "Anna;http://127.0.0.1:1/a.png;1500\nMe;Null;1000\nBo;Null;999\nbad;row\n");
  Modules::totalScore = 1000;
  Modules::fbNameEnemy = {"stale"};
  loader->CallStart();
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  ASSERT_TRUE(Run([this] { return BoardRequests() == 1 && !Modules::fbNameEnemy.empty(); }));
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"Anna", "Me"}));
  EXPECT_EQ(Modules::fbHighScore, (game::FloatList{1500, 1000}));
  EXPECT_EQ(Modules::fbAvatarEnemy, (game::StringList{"http://127.0.0.1:1/a.png", "Null"}));
  // The in-run display takes the next score to beat from the end: the closest one above the player.
  EXPECT_EQ(Modules::fbHighScore.back(), 1000);
}

TEST_F(LoadListEnemyTest, NoBoardIsAskedForBeforeThePostIsAcknowledged) {
  AnswerPost("Done ");
  AnswerBoard("/GetScoreCountryQZ.php", "Anna;Null;1500\n");
  loader->CallStart();
  // The predicate never holds, so the whole second is stepped; retries during it must not post
  // again.
  web.StepUntil([] { return false; }, 1.0, 0.05f);  // a second of real time, 20 s of retries
  EXPECT_EQ(server.RecordedAt("/PostScoreQZ.php").size(), 1u);
  EXPECT_EQ(BoardRequests(), 0u);
  EXPECT_TRUE(loader->IsInvoking("PostScoreWorld"));
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
}

TEST_F(LoadListEnemyTest, AnAnswerForAnEarlierRunIsDropped) {
  Modules::totalScore = 100;
  SetAnswer("/GetScoreCountryQZ.php", {"Old;Null;1500\n", 200, true});
  loader->CallStart();
  // The handler copies its answer before it holds, so once Holding() is 1 the first request keeps
  // "Old" although the answer is replaced next.
  ASSERT_TRUE(Run([this] { return server.Holding() == 1; }));

  // The run is reset while the first board is still on its way.
  AnswerBoard("/GetScoreCountryQZ.php", "New;Null;5000\n");
  loader->CallStart();
  ASSERT_TRUE(Run([this] { return !Modules::fbNameEnemy.empty(); }));
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"New"}));

  // Capture starts before the release, or the drop message could be missed.
  LogCapture log;
  server.Release();
  EXPECT_TRUE(Run([&] { return log.Contains("arrived late; dropped"); }));
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"New"}));
  EXPECT_EQ(Modules::fbHighScore, (game::FloatList{5000}));
}

TEST_F(LoadListEnemyTest, WithFriendsAsTheSourceAndNoSocialNetworkItKeepsWaiting) {
  Modules::countryEnemy = 2;
  loader->CallStart();
  web.StepUntil([] { return false; }, 0.3, 0.5f);
  // Both routines stay scheduled, yet no request of any kind reaches the server.
  EXPECT_TRUE(server.Recorded().empty());
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(loader->IsInvoking("PostScoreFBNew"));
  EXPECT_TRUE(loader->IsInvoking("GetScoreFBNew"));
}

TEST_F(LoadListEnemyTest, TheRunResetRestartsTheLoader) {
  const uint64_t before = loader->Generation();
  Modules::ResetGame();
  EXPECT_EQ(loader->Generation(), before + 1);
}

TEST(LoadListEnemySceneTest, TheMainSceneCarriesTheLoader) {
  plimbury_test::GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene("MainGame"));
  game::LoadListEnemy* loader = game::LoadListEnemy::Instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_GE(loader->Generation(), 1u);  // the main page's first reset started it
}

}  // namespace
