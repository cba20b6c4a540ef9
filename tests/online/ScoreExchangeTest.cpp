#include <cmath>
#include <string>

#include "online/OnlineFixture.h"
#include "online/ScoreExchanges.h"
#include "online/ScoreForms.h"
#include "state/SaveLoadData.h"

namespace {

using game::Modules;
using plimbury_test::LogCapture;
using plimbury_test::OnlineTest;

TEST(ScoreFormsTest, ScoresRoundHalvesToEven) {
  struct Case {
    double score;
    long long sent;
  } cases[] = {{12.5, 12}, {13.5, 14}, {13.4, 13}, {13.6, 14}, {0.5, 0}, {-2.5, -2}, {1e30, 9000000000000000000LL}};
  for (const Case& c : cases) EXPECT_EQ(game::RoundScore(c.score), c.sent) << c.score;
  EXPECT_EQ(game::RoundScore(std::nan("")), 0);
}

class PostScoreTest : public OnlineTest {
 protected:
  // Posts once through the owner's flag; true when the routine reported.
  bool Post() {
    owner->statusPost = false;
    reported = false;
    owner->StartRoutine(game::PostScoreRoutine([this](bool acknowledged) {
      owner->statusPost = acknowledged;
      reported = true;
    }));
    return Run([this] { return reported; });
  }
  std::string LastPostBody() {
    auto posts = server.RecordedAt("/PostScoreQZ.php");
    return posts.empty() ? std::string() : posts.back().body;
  }
  bool reported = false;
};

TEST_F(PostScoreTest, SendsTheFieldsInOrderWithNullForWhatIsMissing) {
  AnswerPost("Done");
  Modules::totalScore = 12.5f;
  ASSERT_TRUE(Post());
  EXPECT_EQ(LastPostBody(),
            "table=usePlimbury&idUser=device-1&name=Null&avatar=Null&score=12&country=Null&win=0&lose=0&fail=0");

  Modules::totalScore = 13.5f;
  Modules::fbName = "Ann&B";
  Modules::fbLinkAvatar = "";
  game::SaveLoadData::SaveData("CodeCountry", "VN", true);
  ASSERT_TRUE(Post());
  EXPECT_EQ(LastPostBody(),
            "table=usePlimbury&idUser=device-1&name=Ann%26B&avatar=Null&score=14&country=VN&win=0&lose=0&fail=0");
  EXPECT_EQ(server.Recorded().back().contentType, "application/x-www-form-urlencoded");
}

TEST_F(PostScoreTest, OnlyExactlyDoneIsAnAcknowledgement) {
  struct Case {
    const char* body;
    int status;
    bool acknowledged;
  } cases[] = {{"Done", 200, true},   {"Done ", 200, false}, {"done", 200, false}, {"Done\n", 200, false},
               {" Done", 200, false}, {"", 200, false},      {"Done", 500, false}, {"null", 200, false}};
  for (const Case& c : cases) {
    AnswerPost(c.body, c.status);
    Modules::winNow = 3;
    LogCapture log;
    ASSERT_TRUE(Post()) << c.body;
    EXPECT_EQ(owner->statusPost, c.acknowledged) << "\"" << c.body << "\" " << c.status;
    EXPECT_EQ(Modules::winNow, c.acknowledged ? 0 : 3) << c.body;
    if (!c.acknowledged) {
      EXPECT_TRUE(log.Contains("score post not acknowledged")) << c.body;
    }
  }
}

TEST_F(PostScoreTest, AStalledServerEndsAsNotAcknowledgedAfterTheTransportTimeOut) {
  SetAnswer("/PostScoreQZ.php", {"Done", 200, true});
  Modules::loseNow = 1;
  LogCapture log;
  ASSERT_TRUE(Post());
  server.Release();
  EXPECT_FALSE(owner->statusPost);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_TRUE(log.Contains("no complete answer within 1 s"));
}

TEST_F(PostScoreTest, RaceCountsStayUntilAPostIsAcknowledged) {
  Modules::winNow = 2;
  AnswerPost("Error", 500);
  ASSERT_TRUE(Post());
  EXPECT_EQ(Modules::winNow, 2);
  Modules::loseNow += 1;

  AnswerPost("Done");
  ASSERT_TRUE(Post());
  EXPECT_NE(LastPostBody().find("&win=2&lose=1&fail=0"), std::string::npos) << LastPostBody();
  EXPECT_EQ(Modules::winNow, 0);
  EXPECT_EQ(Modules::loseNow, 0);
  ASSERT_TRUE(Post());
  EXPECT_NE(LastPostBody().find("&win=0&lose=0&fail=0"), std::string::npos) << LastPostBody();
}

TEST_F(PostScoreTest, ARaceDecidedWhileThePostIsInFlightIsReportedByTheNextPost) {
  SetAnswer("/PostScoreQZ.php", {"Done", 200, true});
  Modules::winNow = 2;
  Modules::failNow = 1;
  owner->StartRoutine(game::PostScoreRoutine(owner->statusPost));
  web.Engine().Step(0.05f);
  ASSERT_EQ(web.Web().InFlight(), 1u);
  // The post is on its way; another race ends now.
  Modules::winNow += 1;
  Modules::loseNow += 1;
  server.Release();
  ASSERT_TRUE(Run([this] { return owner->statusPost; }));
  EXPECT_EQ(Modules::winNow, 1);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::failNow, 0);
  EXPECT_NE(LastPostBody().find("&win=2&lose=0&fail=1"), std::string::npos) << LastPostBody();
}

class NullDevicePostTest : public OnlineTest {
 protected:
  NullDevicePostTest() : OnlineTest(plimbury_test::TestDevice("Null")) {}
};

TEST_F(NullDevicePostTest, ADeviceWithoutIdentifierPostsNothingAndLetsTheBoardsLoad) {
  AnswerPost("Done");
  Modules::winNow = 1;
  game::PostScoreExchange(*owner, owner->statusPost);
  ASSERT_TRUE(Run([this] { return owner->statusPost; }));
  EXPECT_TRUE(server.Recorded().empty());
  EXPECT_EQ(Modules::winNow, 1);
}

class BoardTest : public OnlineTest {
 protected:
  bool Ask(game::BoardKind kind) {
    got = false;
    game::GetBoard(*owner, kind, [this](const game::BoardAnswer& a) {
      answer = a;
      got = true;
    });
    return Run([this] { return got; });
  }
  bool got = false;
  game::BoardAnswer answer;
};

TEST_F(BoardTest, EachBoardSendsItsFormAndHandsOverTheRows) {
  AnswerBoard("/GetScoreCountryQZ.php", "Anna;Null;1500\nBo;Null;1200\n");
  AnswerBoard("/GetDataMultiplayerQZ.php", "Cy;Null;9\n");
  AnswerBoard("/GetScoreQZ.php", "Di;Null;3\n");

  ASSERT_TRUE(Ask(game::BoardKind::Country));
  ASSERT_TRUE(answer.hasBoard);
  EXPECT_EQ(answer.rows.size(), 2u);
  EXPECT_EQ(server.RecordedAt("/GetScoreCountryQZ.php").back().body, "table=usePlimbury&limit=30&country=Null");
  game::SaveLoadData::SaveData("CodeCountry", "US", true);
  ASSERT_TRUE(Ask(game::BoardKind::Country));
  EXPECT_EQ(server.RecordedAt("/GetScoreCountryQZ.php").back().body, "table=usePlimbury&limit=30&country=US");

  ASSERT_TRUE(Ask(game::BoardKind::Multiplayer));
  ASSERT_EQ(answer.rows.size(), 1u);
  EXPECT_EQ(answer.rows[0].name, "Cy");
  EXPECT_EQ(server.RecordedAt("/GetDataMultiplayerQZ.php").back().body, "table=usePlimbury&limit=30");
  ASSERT_TRUE(Ask(game::BoardKind::World));
  EXPECT_EQ(answer.rows[0].name, "Di");
  EXPECT_EQ(server.RecordedAt("/GetScoreQZ.php").back().body, "table=usePlimbury&limit=30");
}

TEST_F(BoardTest, BadAnswersGiveNoBoardAndALogLine) {
  struct Case {
    std::string body;
    int status;
    const char* logged;  // null: no line expected
  } cases[] = {
      {"null", 200, nullptr},
      {"", 200, nullptr},
      {"Anna;Null;1500", 404, "HTTP status 404"},
      {std::string(5 * 1024 * 1024, 'x'), 200, "longer than 262144 bytes"},
  };
  for (const Case& c : cases) {
    AnswerBoard("/GetScoreCountryQZ.php", c.body, c.status);
    LogCapture log;
    ASSERT_TRUE(Ask(game::BoardKind::Country)) << c.status;
    EXPECT_FALSE(answer.hasBoard) << c.body.size();
    EXPECT_TRUE(answer.rows.empty());
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
  }
}

TEST_F(BoardTest, TheWaitingRulePollsForMaxTimeThenWaitsForTheAnswer) {
  // A slow answer (longer than maxTime of game time, well inside the transport time-out) still arrives.
  SetAnswer("/GetScoreCountryQZ.php", {"Anna;Null;1\n", 200, false, 150});
  Modules::maxTime = 0.2f;
  got = false;
  game::GetBoard(*owner, game::BoardKind::Country, [this](const game::BoardAnswer& a) {
    answer = a;
    got = true;
  });
  // At 0.1 s frames the 0.2 s of polling are over in two frames; the answer takes 150 ms of real time.
  ASSERT_TRUE(web.StepUntil([this] { return got; }, 5, 0.1f));
  EXPECT_TRUE(answer.hasBoard);
  EXPECT_EQ(answer.rows.size(), 1u);
}

}  // namespace
