// What each script answers, over real HTTP: posts, the three boards and their order.
#include <atomic>

#include "ServerFixture.h"

namespace score_test {
namespace {

class ScoreBoards : public ScoreServerTest {
 protected:
  void SetUp() override {
    ScoreServerTest::SetUp();
    options.avatarHosts = {"http://127.0.0.1", "https://127.0.0.1"};
    if (!IsSkipped()) Start();
  }
};

TEST_P(ScoreBoards, EmptyServerAnswersNullOnEveryBoard) {
  EXPECT_EQ(CountryBoard("VN").body, "null");
  EXPECT_EQ(WorldBoard().body, "null");
  EXPECT_EQ(MultiplayerBoard().body, "null");
  // Goals are never empty: a fresh install serves its built-in ones (GoalsTest).
  EXPECT_NE(Post("GetMissions.php", {{"table", "MissionsiRun"}}).body, "null");
  EXPECT_NE(Post("GetChallenge.php", {{"table", "ChallengeiRun"}}).body, "null");
  const Reply health = [&] {
    auto result = client->Get("/");
    return result ? Reply{result->status, result->body} : Reply{};
  }();
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body.find('\n'), std::string::npos);
}

TEST_P(ScoreBoards, PostAnswersDoneAndBoardsListBestFirstWithinTheCountry) {
  ASSERT_EQ(PostScore("a", "Anna", 1200, "VN").body, "Done");
  ASSERT_EQ(PostScore("b", "Binh", 1500, "VN", 0, 0, 0, "http://127.0.0.1/b.png").body, "Done");
  ASSERT_EQ(PostScore("c", "Carl", 9000, "US").body, "Done");
  ASSERT_EQ(PostScore("d", "Dung", 1000, "VN").body, "Done");

  EXPECT_EQ(CountryBoard("VN").body, "Binh;http://127.0.0.1/b.png;1500\nAnna;Null;1200\nDung;Null;1000\n");
  EXPECT_EQ(CountryBoard("US").body, "Carl;Null;9000\n");
  EXPECT_EQ(CountryBoard("FR").body, "null");
  EXPECT_EQ(WorldBoard().body,
            "Carl;Null;9000\nBinh;http://127.0.0.1/b.png;1500\nAnna;Null;1200\nDung;Null;1000\n");
  // A player with no known country is shown everyone rather than nothing.
  EXPECT_EQ(CountryBoard("Null").body, WorldBoard().body);
}

TEST_P(ScoreBoards, BestScoreIsKeptWhileNameAvatarAndCountryFollowTheLatestPost) {
  ASSERT_EQ(PostScore("a", "Anna", 1500, "VN").body, "Done");
  ASSERT_EQ(PostScore("a", "Annie", 900, "US", 0, 0, 0, "https://127.0.0.1/a.png").body, "Done");
  EXPECT_EQ(CountryBoard("VN").body, "null");
  EXPECT_EQ(CountryBoard("US").body, "Annie;https://127.0.0.1/a.png;1500\n");
  ASSERT_EQ(PostScore("a", "Annie", 1600, "US").body, "Done");
  EXPECT_EQ(CountryBoard("US").body, "Annie;Null;1600\n");
  EXPECT_EQ(store->PlayerCount(), 1);
}

TEST_P(ScoreBoards, RaceCountsAddUpAndTheMultiplayerBoardRanksByWins) {
  ASSERT_EQ(PostScore("a", "Anna", 10, "VN", 2, 1, 0).body, "Done");
  ASSERT_EQ(PostScore("a", "Anna", 10, "VN", 1, 0, 1).body, "Done");
  ASSERT_EQ(PostScore("b", "Binh", 99999, "VN", 1, 3, 0).body, "Done");
  ASSERT_EQ(PostScore("c", "Carl", 50, "VN").body, "Done");  // never raced: not on the board

  const auto anna = store->FindPlayer("a");
  ASSERT_TRUE(anna);
  EXPECT_EQ(anna->wins, 3);
  EXPECT_EQ(anna->losses, 1);
  EXPECT_EQ(anna->fails, 1);
  EXPECT_EQ(MultiplayerBoard().body, "Anna;Null;3\nBinh;Null;1\n");
}

TEST_P(ScoreBoards, PostsArrivingTogetherLoseNoRaceCount) {
  constexpr int kClients = 4, kPosts = 40;
  std::vector<std::thread> clients;
  std::atomic<int> done{0};
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client own("127.0.0.1", port);
      own.set_tcp_nodelay(true);
      for (int i = 0; i < kPosts; ++i) {
        const auto reply = own.Post("/PostScoreQZ.php", httplib::Params{{"table", "usePlimbury"}, {"idUser", "shared"},
                                                                       {"score", std::to_string(c * 1000 + i)},
                                                                       {"win", "1"}, {"lose", "2"}});
        done += reply && reply->body == "Done";
      }
    });
  }
  for (std::thread& client : clients) client.join();
  ASSERT_EQ(done, kClients * kPosts);
  const auto shared = store->FindPlayer("shared");
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->wins, kClients * kPosts);
  EXPECT_EQ(shared->losses, 2 * kClients * kPosts);
  EXPECT_EQ(shared->score, (kClients - 1) * 1000 + kPosts - 1);
}

TEST_P(ScoreBoards, TiesGoToWhoReachedTheScoreOrTheWinsFirst) {
  ASSERT_EQ(PostScore("late", "Late", 500, "VN", 0, 1, 0).body, "Done");
  ASSERT_EQ(PostScore("early", "Early", 700, "VN", 2, 0, 0).body, "Done");
  ASSERT_EQ(PostScore("late", "Late", 700, "VN", 2, 0, 0).body, "Done");
  // Posting the same score again does not make it newer.
  ASSERT_EQ(PostScore("early", "Early", 700, "VN").body, "Done");
  EXPECT_EQ(CountryBoard("VN").body, "Early;Null;700\nLate;Null;700\n");
  EXPECT_EQ(MultiplayerBoard().body, "Early;Null;2\nLate;Null;2\n");
}

TEST_P(ScoreBoards, LimitIsClampedToOneThroughThirty) {
  for (int i = 0; i < 35; ++i) ASSERT_EQ(PostScore("p" + std::to_string(i), "P", 1000 + i, "VN").body, "Done");
  const auto rowsFor = [&](const std::string& limit) {
    const std::string body = CountryBoard("VN", limit).body;
    return std::count(body.begin(), body.end(), '\n');
  };
  const std::pair<const char*, long> cases[] = {
      {"30", 30}, {"5", 5}, {"31", 30}, {"100000000000000000000", 30}, {"0", 1},
      {"-7", 1},  {"", 30}, {"abc", 30}, {"1;DROP TABLE players", 30}};
  for (const auto& [limit, rows] : cases) EXPECT_EQ(rowsFor(limit), rows) << "limit=" << limit;
  EXPECT_EQ(CountryBoard("VN", "1").body, "P;Null;1034\n");
}

TEST_P(ScoreBoards, WrongTablesAndBadPostsAreRefusedAndChangeNothing) {
  ASSERT_EQ(PostScore("a", "Anna", 100).body, "Done");
  const std::vector<std::pair<std::string, httplib::Params>> refused = {
      {"PostScoreQZ.php", {{"table", "players"}, {"idUser", "x"}, {"score", "1"}}},
      {"PostScoreQZ.php", {{"idUser", "x"}, {"score", "1"}}},
      {"GetScoreCountryQZ.php", {{"table", "sqlite_master"}, {"country", "VN"}}},
      {"GetScoreQZ.php", {{"table", "usePlimbury;"}}},
      {"GetDataMultiplayerQZ.php", {{"table", "MissionsiRun"}}},
      {"GetMissions.php", {{"table", "ChallengeiRun"}}},
      {"GetChallenge.php", {{"table", "usePlimbury"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", ""}, {"score", "1"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", std::string(129, 'i')}, {"score", "1"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", "x"}, {"score", "-5"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", "x"}, {"score", "12.5"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", "x"}, {"score", "99999999999999999999"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", "x"}, {"score", "1"}, {"win", "-1"}}},
      {"PostScoreQZ.php", {{"table", "usePlimbury"}, {"idUser", "x"}, {"score", "1"}, {"lose", "1e9"}}},
  };
  for (const auto& [script, form] : refused) {
    const Reply reply = Post(script, form);
    EXPECT_EQ(reply.status, 400) << script << " " << form.begin()->second;
    EXPECT_NE(reply.body, "Done");
  }
  EXPECT_EQ(store->PlayerCount(), 1);
  EXPECT_EQ(Post("NoSuchScript.php", {{"table", "usePlimbury"}}).status, 404);
}

TEST_P(ScoreBoards, ABulkLoadReplacesPlayersItNamesAndKeepsTheLastOfAnIdGivenTwice) {
  ASSERT_EQ(PostScore("kept", "Kept", 50).body, "Done");
  ASSERT_EQ(PostScore("old", "Old", 900).body, "Done");
  const auto record = [](const std::string& id, const std::string& name, int64_t score, int64_t at) {
    plimbury_score::PlayerRecord player;
    player.idUser = id;
    player.name = name;
    player.avatar = "Null";
    player.country = "VN";
    player.score = score;
    player.scoreReached = at;
    return player;
  };
  store->AddPlayers({record("old", "Renamed", 10, 1), record("new", "First", 70, 2), record("new", "Last", 60, 3)});
  EXPECT_EQ(store->PlayerCount(), 3);
  EXPECT_EQ(WorldBoard().body, "Last;Null;60\nKept;Null;50\nRenamed;Null;10\n");
}

SCORE_SERVER_BACKENDS(ScoreBoards);

}  // namespace
}  // namespace score_test
