// Board answers kept in memory: a post that changes a board shows on the next request, one that
// changes nothing leaves the kept answer as it was, empty countries are never kept one by one, and the
// number kept is capped.
#include "ServerFixture.h"

namespace score_test {
namespace {

class BoardMemory : public ScoreServerTest {
 protected:
  // 40 players of VN with 100..139 points (and as many wins), so the 30-row boards are full.
  void Fill() {
    std::vector<plimbury_score::PlayerRecord> players;
    for (int i = 0; i < 40; ++i) {
      plimbury_score::PlayerRecord player;
      player.idUser = "v" + std::to_string(i);
      player.name = "V" + std::to_string(i);
      player.avatar = "Null";
      player.country = "VN";
      player.score = 100 + i;
      player.scoreReached = i + 1;
      player.wins = 100 + i;
      player.winsReached = i + 1;
      players.push_back(player);
    }
    store->AddPlayers(players);
  }
  struct Boards {
    std::string world, vn, fr, races;
    bool operator==(const Boards&) const = default;
  };
  Boards Read() {
    return {WorldBoard().body, CountryBoard("VN").body, CountryBoard("FR").body, MultiplayerBoard().body};
  }
};

std::string FirstLine(const std::string& board) {
  const size_t end = board.find('\n');
  return end == std::string::npos ? board : board.substr(0, end + 1);
}

TEST_P(BoardMemory, PostsThatChangeABoardShowAtOnceAndOthersLeaveTheKeptAnswers) {
  Start();
  Fill();
  const Boards before = Read();
  ASSERT_EQ(FirstLine(before.world), "V39;Null;139\n");
  ASSERT_EQ(before.fr, "null");
  const auto kept = server->BoardStats();
  EXPECT_EQ(kept.boards, 3u);  // world, VN and races; FR has nobody

  // Players below the last rows, posting what moves no row: nothing is read or built again.
  ASSERT_EQ(PostScore("v0", "V0", 50).body, "Done");
  ASSERT_EQ(PostScore("v5", "V5", 104, "VN", 0, 3, 0).body, "Done");  // losses only, no wins
  ASSERT_EQ(PostScore("v39", "V39", 120).body, "Done");                // the leader, below its best
  EXPECT_EQ(Read(), before);
  const auto after = server->BoardStats();
  EXPECT_EQ(after.reads, kept.reads + 1) << "only FR, which is never kept, was read";
  EXPECT_EQ(after.rebuilds, kept.rebuilds);
  EXPECT_EQ(after.served, kept.served + 3);

  struct Case {
    const char* what;
    std::string id, name;
    int score;
    std::string country;
    int wins;
    std::string worldTop, vnTop, frTop, racesTop;
  };
  const Case cases[] = {
      {"a new leader", "n1", "New", 500, "VN", 0, "New;Null;500\n", "New;Null;500\n", "null", "V39;Null;139\n"},
      {"the leader renamed by a lower post", "n1", "Neo", 10, "VN", 0, "Neo;Null;500\n", "Neo;Null;500\n", "null",
       "V39;Null;139\n"},
      {"the leader moves to FR", "n1", "Neo", 10, "FR", 0, "Neo;Null;500\n", "V39;Null;139\n", "Neo;Null;500\n",
       "V39;Null;139\n"},
      {"a player off the boards overtakes the race leader", "v0", "V0", 0, "VN", 20, "Neo;Null;500\n",
       "V39;Null;139\n", "Neo;Null;500\n", "V39;Null;139\n"},
      {"and again: now first by wins", "v0", "V0", 0, "VN", 20, "Neo;Null;500\n", "V39;Null;139\n",
       "Neo;Null;500\n", "V0;Null;140\n"},
  };
  for (const Case& c : cases) {
    const uint64_t rebuilt = server->BoardStats().rebuilds;
    ASSERT_EQ(PostScore(c.id, c.name, c.score, c.country, c.wins).body, "Done") << c.what;
    const Boards now = Read();
    EXPECT_EQ(FirstLine(now.world), c.worldTop) << c.what;
    EXPECT_EQ(FirstLine(now.vn), c.vnTop) << c.what;
    EXPECT_EQ(FirstLine(now.fr), c.frTop) << c.what;
    EXPECT_EQ(FirstLine(now.races), c.racesTop) << c.what;
    EXPECT_GT(server->BoardStats().rebuilds, rebuilt) << c.what;
  }
  // Fewer rows are the first lines of the same answer.
  const std::string all = CountryBoard("VN").body;
  EXPECT_EQ(CountryBoard("VN", "3").body, all.substr(0, all.find('\n', all.find('\n', all.find('\n') + 1) + 1) + 1));
}

TEST_P(BoardMemory, EmptyCountriesAreNotKeptAndTheKeptBoardsAreCapped) {
  options.boardCapacity = 2;
  Start();
  for (const char* country : {"VN", "FR", "DE"}) ASSERT_EQ(PostScore(std::string("p") + country, country, 10, country).body, "Done");
  // Every code nobody plays from answers null and keeps nothing.
  for (char second = 'A'; second <= 'Z'; ++second) EXPECT_EQ(CountryBoard(std::string{'Q', second}).body, "null");
  EXPECT_EQ(server->BoardStats().boards, 0u);
  for (const char* country : {"VN", "FR", "DE"}) EXPECT_EQ(CountryBoard(country).body, std::string(country) + ";Null;10\n");
  auto stats = server->BoardStats();
  EXPECT_EQ(stats.boards, 2u);
  // DE and FR are kept; VN, the least recently asked for, went and is read again.
  EXPECT_EQ(CountryBoard("DE").body, "DE;Null;10\n");
  EXPECT_EQ(server->BoardStats().reads, stats.reads);
  EXPECT_EQ(CountryBoard("VN").body, "VN;Null;10\n");
  EXPECT_EQ(server->BoardStats().reads, stats.reads + 1);
}

TEST_P(BoardMemory, BulkLoadsAndReplayMarksAreSeenByTheKeptBoards) {
  options.verifiedOnly = true;
  Start();
  ASSERT_EQ(PostScore("a", "Ann", 500).body, "Done");
  EXPECT_EQ(WorldBoard().body, "null");
  ASSERT_TRUE(store->MarkVerified("a", 500));
  EXPECT_EQ(WorldBoard().body, "Ann;Null;500\n");
  plimbury_score::PlayerRecord loaded;
  loaded.idUser = "a";
  loaded.name = "Anna";
  loaded.avatar = "Null";
  loaded.country = "VN";
  loaded.score = 600;
  store->AddPlayers({loaded});  // replaced, and no replay has shown 600
  EXPECT_EQ(WorldBoard().body, "null");
}

SCORE_SERVER_BACKENDS(BoardMemory);

}  // namespace
}  // namespace score_test
