// Friends, the game's scores of a player and their friends, shares and invitations.
#include "SocialFixture.h"

namespace score_test {
namespace {

// Flattens a scores answer into name and score pairs in the order the server sent them, so a test
// can compare ranking and content in one step. The body must hold a "data" list.
std::vector<std::pair<std::string, int64_t>> Board(const GraphReply& reply) {
  std::vector<std::pair<std::string, int64_t>> rows;
  const Json body = reply.json();
  for (const Json& entry : body["data"]) rows.emplace_back(entry["user"]["name"], entry["score"]);
  return rows;
}

TEST_P(SocialTest, AFriendRequestByNameIsAcceptedByTheOtherOrByAskingBack) {
  Start();
  const Player ana = SignUp("Ana Belle");
  const Player ben = SignUp("Ben");
  const Player cal = SignUp("Cal");
  EXPECT_EQ(PostForm("/graph/me/friends", "name=ben", ana.token).json(), Json({{"status", "requested"}}));
  // Asking again, in another case, repeats the same answer and adds no second row: the list below
  // still holds one entry. Ben sees that same request as "incoming".
  EXPECT_EQ(PostForm("/graph/me/friends", "name=Ben", ana.token).json(), Json({{"status", "requested"}}));
  EXPECT_EQ(Get("/graph/me/friends", ana.token).json()["data"],
            Json::parse(R"([{"id":")" + ben.id + R"(","name":"Ben","status":"outgoing"}])"));
  EXPECT_EQ(Get("/graph/me/friends", ben.token).json()["data"],
            Json::parse(R"([{"id":")" + ana.id + R"(","name":"Ana Belle","status":"incoming"}])"));
  // Only the one asked can accept, and only a request that exists.
  EXPECT_EQ(PostForm("/graph/me/friends/accept", "id=" + ben.id, ana.token).code(), "not_found");
  // Cal has not asked Ben for anything, so there is nothing to accept.
  EXPECT_EQ(PostForm("/graph/me/friends/accept", "id=" + cal.id, ben.token).code(), "not_found");
  EXPECT_EQ(PostForm("/graph/me/friends/accept", "id=" + ana.id, ben.token).json(), Json({{"status", "friends"}}));
  EXPECT_EQ(Get("/graph/me/friends", ana.token).json()["data"][0]["status"], "friends");

  // Asking someone who had already asked us makes us friends at once.
  ASSERT_EQ(PostForm("/graph/me/friends", "name=Ana+Belle", cal.token).status, 200);
  EXPECT_EQ(PostForm("/graph/me/friends", "name=Cal", ana.token).json(), Json({{"status", "friends"}}));
  EXPECT_EQ(Get("/graph/me/friends", cal.token).json()["data"][0]["status"], "friends");

  const GraphReply self = PostForm("/graph/me/friends", "name=ANA+BELLE", ana.token);
  EXPECT_EQ(self.status, 400);
  EXPECT_EQ(self.code(), "self");
  // An empty, a very long and a quote-filled name are all treated as unknown players, with 404
  // rather than the 400 that sign-up gives for a bad name.
  for (const std::string& name : std::vector<std::string>{"Nobody", "", std::string(10'000, 'z'), "' OR '1'='1"}) {
    const GraphReply reply = PostForm("/graph/me/friends", "name=" + Encode(name), ana.token);
    EXPECT_EQ(reply.status, 404) << name.substr(0, 20);
    EXPECT_EQ(reply.code(), "not_found");
  }
}

TEST_P(SocialTest, TheAppBoardHoldsThePlayerAndFriendsBestFirstAndAPostSetsTheScore) {
  Start();
  const Player me = SignUp("Dee Dee");
  const Player pal = SignUp("Eli");
  const Player tie = SignUp("Fay");
  const Player stranger = SignUp("Gil");
  // One friendship is asked for by the player and the other by the friend, so the board must find
  // friends in both directions.
  Befriend(me, pal);
  Befriend(tie, me);
  // Friends without a score get no row, not a row of zero.
  EXPECT_EQ(Get("/graph/app/scores?fields=score,user.limit(30)", me.token).json(), Json({{"data", Json::array()}}));
  EXPECT_EQ(Get("/graph/" + me.id + "/scores", me.token).json(), Json({{"data", Json::array()}}));
  // The order matters. Eli posts 900 before Fay and so ranks above her, and the player's 700 comes
  // after the 1500 it must replace. The stranger's 5000 would lead the board if it were not
  // limited to friends.
  const std::pair<const Player*, const char*> posts[] = {{&me, "1500"}, {&pal, "900"}, {&tie, "900"},
                                                         {&stranger, "5000"}, {&me, "700"}};
  for (const auto& [player, score] : posts)
    ASSERT_EQ(PostForm("/graph/me/scores", std::string("score=") + score, player->token).status, 200);
  // Set, not kept at the best: the last post of 700 stands. Ties rank by the earlier post.
  const std::vector<std::pair<std::string, int64_t>> expected = {{"Eli", 900}, {"Fay", 900}, {"Dee Dee", 700}};
  EXPECT_EQ(Board(Get("/graph/app/scores?fields=score,user.limit(30)", me.token)), expected);
  EXPECT_EQ(Get("/graph/" + pal.id + "/scores", me.token).json(),
            Json::parse(R"({"data":[{"score":900,"user":{"name":"Eli","id":")" + pal.id + R"("}}]})"));

  // Only plain digits up to 2^53 pass, which is 9007199254740992; the value one above it is
  // refused here. Up to that limit a double holds every whole number exactly, and the limit itself
  // is posted below and must come back unchanged.
  for (const std::string& bad :
       std::vector<std::string>{"", "-1", "1.5", "1e3", "12a", " 5", "9007199254740993", std::string(30, '9')}) {
    const GraphReply reply = PostForm("/graph/me/scores", "score=" + Encode(bad), me.token);
    EXPECT_EQ(reply.status, 400) << bad;
    EXPECT_EQ(reply.code(), "bad_score");
  }
  ASSERT_EQ(PostForm("/graph/me/scores", "score=9007199254740992", me.token).status, 200);
  EXPECT_EQ(Board(Get("/graph/" + me.id + "/scores", me.token)).at(0).second, int64_t{1} << 53);
}

TEST_P(SocialTest, TheAppBoardStopsAtThirty) {
  Start();
  const Player me = SignUp("Host");
  // Pal0 to Pal30 score 100 to 130, and the host has no score and so no row. Of the 31 rows the
  // lowest, Pal0 with 100, is cut, which leaves Pal30 first and Pal1 last.
  for (int i = 0; i < 31; ++i) {
    const Player friendOfMine = SignUp("Pal" + std::to_string(i));
    Befriend(friendOfMine, me);
    ASSERT_EQ(PostForm("/graph/me/scores", "score=" + std::to_string(100 + i), friendOfMine.token).status, 200);
  }
  const auto rows = Board(Get("/graph/app/scores?fields=score,user.limit(30)", me.token));
  ASSERT_EQ(rows.size(), 30u);
  using Row = std::pair<std::string, int64_t>;
  EXPECT_EQ(rows.front(), Row("Pal30", 130));
  EXPECT_EQ(rows.back(), Row("Pal1", 101));
}

TEST_P(SocialTest, InvitationsNameExistingOtherPlayersOnceAndAreRecordedWithTheDay) {
  Start();
  const Player me = SignUp("Hal");
  const Player ivy = SignUp("Ivy");
  const Player jay = SignUp("x'); DROP TABLE a;--");
  // Of the names sent, "ivy" and "IVY" repeat the first one, Nobody does not exist, Hal is the
  // sender and one entry is empty. The space before the last new name is ignored, so two ids
  // remain, in the order they were named.
  const GraphReply sent = PostForm(
      "/graph/me/apprequests",
      "message=Join+me&title=Invite&to=" + Encode("Ivy,ivy,Nobody,Hal, x'); DROP TABLE a;--,,IVY"), me.token);
  ASSERT_EQ(sent.status, 200) << sent.body;
  EXPECT_EQ(sent.json()["to"], ivy.id + "," + jay.id);
  const std::string requestId = sent.json()["request"];
  EXPECT_FALSE(requestId.empty());
  // An invitation that reaches nobody still succeeds, with an empty list, whether its names are
  // unknown or "to" is absent.
  EXPECT_EQ(PostForm("/graph/me/apprequests", "message=m&title=t&to=Nobody", me.token).json()["to"], "");
  EXPECT_EQ(PostForm("/graph/me/apprequests", "message=m&title=t", me.token).json()["to"], "");
  // The name full of SQL was only ever a name.
  EXPECT_EQ(PostForm("/graph/login", "name=Ivy&password=correct+horse").status, 200);

  clock += 86400;  // the next UTC day
  ASSERT_EQ(PostForm("/graph/me/apprequests", "message=m&title=t&to=Ivy", me.token).status, 200);
  const auto firstDay = store->AppRequestsOn(std::stoull(me.id), "2027-01-15");
  // The three are the invitation to two players and the two that reached nobody, which are
  // recorded as well.
  ASSERT_EQ(firstDay.size(), 3u);
  EXPECT_EQ(std::to_string(firstDay[0].id), requestId);
  EXPECT_EQ(firstDay[0].message, "Join me");
  EXPECT_EQ(firstDay[0].to.size(), 2u);
  EXPECT_EQ(store->AppRequestsOn(std::stoull(me.id), "2027-01-16").size(), 1u);

  // More than 100 names: the first 100 are taken, as the invitation dialog allows no more.
  std::string many;
  // These names use up the hundred although none of them exists, so Ivy, the 101st, is dropped
  // before she is looked up.
  for (int i = 0; i < 100; ++i) many += "Nobody" + std::to_string(i) + ",";
  EXPECT_EQ(PostForm("/graph/me/apprequests", "message=m&title=t&to=" + Encode(many + "Ivy"), me.token).json()["to"], "");
}

TEST_P(SocialTest, AShareIsRecordedWithItsDay) {
  Start();
  const Player me = SignUp("Kai");
  const GraphReply shared =
      PostForm("/graph/me/shares", "link=" + Encode("http://promo.example/Others/ChangeLink.php?index=0") +
                                       "&title=Game&description=" + Encode("<b>Best</b> run 1234"), me.token);
  ASSERT_EQ(shared.status, 200) << shared.body;
  // Read straight from the store; the server has already answered the post, so the share must be
  // there. Ids are text in JSON but numbers in the store, hence the conversions.
  const auto shares = store->SharesOn(std::stoull(me.id), "2027-01-15");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(std::to_string(shares[0].id), shared.json()["id"]);
  // The link is kept character for character, while the description below loses its markup.
  EXPECT_EQ(shares[0].link, "http://promo.example/Others/ChangeLink.php?index=0");
  EXPECT_EQ(shares[0].description, "Best run 1234");
}

}  // namespace
}  // namespace score_test
