// Who may use which social path: every path that needs a token refuses a missing, wrong, malformed
// or expired one; scores are read only by their owner and friends; pictures are public.
#include "SocialFixture.h"

namespace score_test {
namespace {

struct Call {
  const char* method;
  std::string path;
  std::string body;
};

TEST_P(SocialTest, EveryPathThatNeedsATokenRefusesAllButAValidOne) {
  Start();
  const Player me = SignUp("Hana");
  const Player other = SignUp("Ivo");
  ASSERT_EQ(PostForm("/graph/me/friends", "name=Hana", other.token).status, 200);
  const std::vector<Call> calls = {
      {"GET", "/graph/me?fields=first_name", ""},
      {"GET", "/graph/me/picture?type=square&height=128&width=128", ""},
      {"POST", "/graph/me/picture", "avatar=2"},
      {"GET", "/graph/" + me.id + "/scores", ""},
      {"GET", "/graph/app/scores?fields=score,user.limit(30)", ""},
      {"POST", "/graph/me/scores", "score=10"},
      {"POST", "/graph/me/friends/accept", "id=" + other.id},
      {"POST", "/graph/me/friends", "name=Ivo"},
      {"GET", "/graph/me/friends", ""},
      {"POST", "/graph/me/shares", "link=l&title=t&description=d"},
      {"POST", "/graph/me/apprequests", "message=m&title=t&to=Ivo"},
      {"POST", "/graph/logout", ""},
  };
  const auto call = [&](const Call& c, const std::string& authorization) {
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    const auto result = std::string(c.method) == "GET"
                            ? client->Get(c.path.c_str(), headers)
                            : client->Post(c.path.c_str(), headers, c.body, "application/x-www-form-urlencoded");
    return result ? result->status : 0;
  };
  std::string wrong = me.token;
  wrong.back() = wrong.back() == '0' ? '1' : '0';
  std::string upper = me.token;
  for (char& c : upper) c = static_cast<char>(std::toupper(c));
  const std::string refusedHeaders[] = {"", "Bearer " + wrong, "Bearer " + me.token.substr(1), "Bearer " + upper,
                                        "Basic " + me.token, "Bearer  " + me.token, "Bearer " + me.token + "0"};
  for (const Call& c : calls) {
    for (const std::string& header : refusedHeaders) EXPECT_EQ(call(c, header), 401) << c.path << " with " << header;
  }
  // The valid token gets through every path (the last one logs out, so it comes last).
  for (const Call& c : calls) EXPECT_EQ(call(c, "Bearer " + me.token), 200) << c.path;
  // The other player's token expires 60 days after it was issued, on every path.
  clock += 60 * 86400;
  for (const Call& c : calls) EXPECT_EQ(call(c, "Bearer " + other.token), 401) << c.path;
}

TEST_P(SocialTest, ScoresAreReadByTheirOwnerAndFriendsOnlyWhilePicturesArePublic) {
  Start();
  const Player me = SignUp("Jon");
  const Player pal = SignUp("Kim");
  const Player stranger = SignUp("Lou");
  Befriend(me, pal);
  for (const Player& p : {me, pal, stranger})
    ASSERT_EQ(PostForm("/graph/me/scores", "score=100", p.token).status, 200);
  const struct {
    std::string id;
    int status;
  } reads[] = {{me.id, 200}, {pal.id, 200}, {stranger.id, 403}, {"123", 403}, {"99999999999999999999", 403}};
  for (const auto& r : reads) {
    const GraphReply reply = Get("/graph/" + r.id + "/scores", me.token);
    EXPECT_EQ(reply.status, r.status) << r.id;
    if (r.status == 403) {
      EXPECT_EQ(reply.code(), "forbidden");
    }
  }
  // A friend request not yet accepted opens nothing.
  ASSERT_EQ(PostForm("/graph/me/friends", "name=Lou", me.token).status, 200);
  EXPECT_EQ(Get("/graph/" + stranger.id + "/scores", me.token).status, 403);
  EXPECT_EQ(Get("/graph/" + me.id + "/scores", stranger.token).status, 403);

  // Pictures and the avatar list need no token; an unknown player's picture is not found.
  for (const std::string& path : std::vector<std::string>{
           "/graph/" + stranger.id + "/picture?g&width=128&height=128", "/graph/avatars", "/graph/avatars/8.png"})
    EXPECT_EQ(Get(path).status, 200) << path;
  for (const std::string& path :
       std::vector<std::string>{"/graph/42/picture", "/graph/avatars/9.png", "/graph/avatars/0.png", "/graph/x/picture",
                                "/graph/123456789012345678901/picture", "/graph/"}) {
    const GraphReply reply = Get(path);
    EXPECT_EQ(reply.status, 404) << path;
    EXPECT_EQ(reply.code(), "not_found") << path << ": " << reply.body;
  }
}

TEST_P(SocialTest, OverlongPathsAndBodiesAreRefusedBeforeAnyHandler) {
  Start();
  const Player me = SignUp("Max");
  const GraphReply longPath = Get("/graph/" + std::string(300, '1') + "/picture");
  EXPECT_EQ(longPath.status, 414);
  EXPECT_EQ(longPath.code(), "too_long");
  EXPECT_EQ(Get("/graph/me" + std::string(250, 'e'), me.token).status, 414);
  // Forms are at most 16 KiB, even on the picture path; the connection still serves the next request.
  const GraphReply bigForm = PostForm("/graph/me/shares", "title=" + std::string(17 * 1024, 't'), me.token);
  EXPECT_EQ(bigForm.status, 413);
  EXPECT_EQ(bigForm.code(), "too_large");
  EXPECT_EQ(PostForm("/graph/me/picture", "avatar=1&x=" + std::string(17 * 1024, 'x'), me.token).status, 413);
  EXPECT_EQ(Get("/graph/me", me.token).status, 200);
  // The score scripts keep their own answers beside the new paths.
  EXPECT_EQ(PostScore("device-1", "Max", 10).body, "Done");
}

SCORE_SERVER_BACKENDS(SocialTest);

}  // namespace
}  // namespace score_test
