// The verified mark of a best score in both stores: set only on the player's current best, cleared by
// a higher post, and the boards that list only verified scores; an older SQLite file gains the column.
#include <SQLiteCpp/SQLiteCpp.h>

#include "ServerFixture.h"
#include "score/SqliteScoreStore.h"

namespace score_test {
namespace {

class VerifiedBoards : public ScoreServerTest {};

TEST_P(VerifiedBoards, TheMarkFollowsTheBestScoreAndTheVerifiedBoardsListOnlyMarkedPlayers) {
  options.verifiedOnly = true;
  Start();
  ASSERT_EQ(PostScore("a", "Ann", 500, "VN").body, "Done");
  ASSERT_EQ(PostScore("b", "Bob", 900, "VN").body, "Done");
  ASSERT_EQ(PostScore("c", "Cat", 700, "FR").body, "Done");
  EXPECT_EQ(WorldBoard().body, "null");

  struct Case {
    const char* id;
    int64_t score;
    bool marked;
  };
  for (const Case& c : {Case{"a", 499, false}, Case{"a", 501, false}, Case{"nobody", 500, false},
                        Case{"a", 500, true}, Case{"c", 700, true}}) {
    EXPECT_EQ(store->MarkVerified(c.id, c.score), c.marked) << c.id << " " << c.score;
  }
  EXPECT_TRUE(store->FindPlayer("a")->verified);
  EXPECT_FALSE(store->FindPlayer("b")->verified);
  EXPECT_EQ(WorldBoard().body, "Cat;Null;700\nAnn;Null;500\n");
  EXPECT_EQ(CountryBoard("VN").body, "Ann;Null;500\n");
  EXPECT_EQ(CountryBoard("null").body, "Cat;Null;700\nAnn;Null;500\n");

  // A lower post keeps the mark; a higher one is a new best no replay has shown yet.
  ASSERT_EQ(PostScore("a", "Ann", 100, "VN").body, "Done");
  EXPECT_TRUE(store->FindPlayer("a")->verified);
  ASSERT_EQ(PostScore("a", "Ann", 800, "VN").body, "Done");
  EXPECT_FALSE(store->FindPlayer("a")->verified);
  EXPECT_EQ(WorldBoard().body, "Cat;Null;700\n");
  EXPECT_EQ(MultiplayerBoard().body, "null");
}

TEST_P(VerifiedBoards, WithoutTheSettingTheBoardsListEveryone) {
  Start();
  ASSERT_EQ(PostScore("a", "Ann", 500).body, "Done");
  ASSERT_EQ(PostScore("b", "Bob", 900).body, "Done");
  ASSERT_TRUE(store->MarkVerified("a", 500));
  EXPECT_EQ(WorldBoard().body, "Bob;Null;900\nAnn;Null;500\n");
}

SCORE_SERVER_BACKENDS(VerifiedBoards);

TEST(SqliteStoreUpgrade, AFileFromBeforeReplaysGainsTheVerifiedColumnInPlace) {
  ScratchFolder folder;
  const std::string path = folder.File("old.db");
  {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE players(id INTEGER PRIMARY KEY, idUser TEXT NOT NULL UNIQUE, name TEXT NOT NULL, "
        "avatar TEXT NOT NULL, country TEXT NOT NULL, score INTEGER NOT NULL, scoreReached INTEGER NOT NULL, "
        "wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0, fails INTEGER NOT NULL DEFAULT 0, "
        "winsReached INTEGER NOT NULL DEFAULT 0)");
    db.exec("INSERT INTO players(idUser, name, avatar, country, score, scoreReached) VALUES('a', 'Ann', 'Null', 'VN', 40, 1)");
  }
  for (int open = 0; open < 2; ++open) {  // the second opening finds the column already there
    plimbury_score::SqliteScoreStore store(path);
    const auto player = store.FindPlayer("a");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->score, 40);
    EXPECT_EQ(player->verified, open == 1);
    if (open == 0) {
      EXPECT_TRUE(store.MarkVerified("a", 40));
    }
  }
}

}  // namespace
}  // namespace score_test
