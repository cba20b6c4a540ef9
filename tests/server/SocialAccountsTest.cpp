// Accounts, login and logout of the social service: what is accepted, what is refused and with
// which code, and the limit on failed logins.
#include "SocialFixture.h"

namespace score_test {
namespace {

TEST_P(SocialTest, SignUpGivesAnIdAndATokenThatOpensTheProfileUntilLogout) {
  Start();
  const GraphReply made = PostForm("/graph/accounts", "name=Anna+Maria+Lee&password=correct+horse");
  ASSERT_EQ(made.status, 201) << made.body;
  EXPECT_EQ(made.contentType, "application/json; charset=utf-8");
  const Json account = made.json();
  const std::string id = account["id"];
  const std::string token = account["token"];
  EXPECT_EQ(account["name"], "Anna Maria Lee");
  EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
  EXPECT_EQ(token.size(), 64u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(account["expires"], kStart + 60 * 86400);

  const Json me = Get("/graph/me?fields=first_name", token).json();
  EXPECT_EQ(me, Json({{"id", id}, {"name", "Anna Maria Lee"}, {"first_name", "Anna"}}));

  // A login by the name in any case gives a second, different token; both work.
  const GraphReply login = PostForm("/graph/login", "name=anna+MARIA+lee&password=correct+horse");
  ASSERT_EQ(login.status, 200) << login.body;
  EXPECT_EQ(login.json()["id"], id);
  const std::string second = login.json()["token"];
  EXPECT_NE(second, token);

  EXPECT_EQ(PostForm("/graph/logout", "", token).json(), Json({{"success", true}}));
  EXPECT_EQ(Get("/graph/me", token).code(), "token");
  EXPECT_EQ(PostForm("/graph/logout", "", token).status, 401);
  EXPECT_EQ(Get("/graph/me", second).status, 200);
}

TEST_P(SocialTest, NamesAndPasswordsOutsideTheirLimitsAreRefusedAndNamesAreUniqueInAnyCase) {
  Start();
  SignUp("Bob");
  const struct {
    std::string name, password;
    int status;
    std::string code;
  } cases[] = {
      {"bob", "long enough", 409, "name_taken"},
      {"BOB", "long enough", 409, "name_taken"},
      {"<b>Bob</b>", "long enough", 409, "name_taken"},  // markup goes, leaving a taken name
      {"", "long enough", 400, "bad_name"},
      {";;\n<i></i>", "long enough", 400, "bad_name"},
      {std::string(25, 'n'), "long enough", 400, "bad_name"},
      {std::string(10'000, 'n'), "long enough", 400, "bad_name"},
      {"Carol", "", 400, "bad_password"},
      {"Carol", "seven77", 400, "bad_password"},
      {"Carol", std::string(129, 'p'), 400, "bad_password"},
  };
  for (const auto& c : cases) {
    const GraphReply reply =
        PostForm("/graph/accounts", "name=" + Encode(c.name) + "&password=" + Encode(c.password));
    EXPECT_EQ(reply.status, c.status) << c.name.substr(0, 30) << " / " << c.password.size();
    EXPECT_EQ(reply.code(), c.code) << reply.body;
  }
  // The limits themselves are allowed, and a name is counted in characters, not bytes.
  SignUp(std::string(24, 'n'), std::string(128, 'p'));
  SignUp("Đức Nguyễn 李李李李李李李李李李李李李", "exactly8");
}

TEST_P(SocialTest, AWrongPasswordAndAnUnknownNameGetTheSameAnswer) {
  Start();
  SignUp("Dana", "right password");
  const GraphReply wrong = PostForm("/graph/login", "name=Dana&password=wrong+password");
  const GraphReply unknown = PostForm("/graph/login", "name=Nobody&password=right+password");
  const GraphReply empty = PostForm("/graph/login", "");
  for (const GraphReply& reply : {wrong, unknown, empty}) {
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(reply.body, wrong.body);
  }
  EXPECT_EQ(wrong.code(), "wrong_login");
}

TEST_P(SocialTest, TenFailedLoginsAMinuteStopThatNameUntilTheMinuteHasPassed) {
  Start();
  SignUp("Eve", "right password");
  SignUp("Finn", "right password");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(PostForm("/graph/login", "name=eve&password=guess" + std::to_string(i) + "xx").status, 401);
  // Even the right password waits now, and the answer says so; another name is not held up.
  const GraphReply held = PostForm("/graph/login", "name=Eve&password=right+password");
  EXPECT_EQ(held.status, 429);
  EXPECT_EQ(held.code(), "slow_down");
  EXPECT_EQ(PostForm("/graph/login", "name=Finn&password=right+password").status, 200);
  clock += 30;
  EXPECT_EQ(PostForm("/graph/login", "name=Eve&password=right+password").status, 429);
  clock += 31;
  EXPECT_EQ(PostForm("/graph/login", "name=Eve&password=right+password").status, 200);
}

TEST_P(SocialTest, ATokenExpiresAfterItsDays) {
  options.tokenDays = 2;
  Start();
  const Player player = SignUp("Gus");
  clock += 2 * 86400 - 1;
  EXPECT_EQ(Get("/graph/me", player.token).status, 200);
  clock += 1;
  EXPECT_EQ(Get("/graph/me", player.token).code(), "token");
  // A new login after expiry works again.
  const GraphReply login = PostForm("/graph/login", "name=Gus&password=correct+horse");
  EXPECT_EQ(Get("/graph/me", login.json().value("token", "")).status, 200);
}

}  // namespace
}  // namespace score_test
