// Hostile or broken input: what reaches the boards, what is refused, and that nothing else changes.
#include "ServerFixture.h"
#include "score/PlayerText.h"

namespace score_test {
namespace {

using plimbury_score::CleanAvatar;
using plimbury_score::CleanCountry;
using plimbury_score::CleanName;

// CleanName drops what could break a row or style the text, trims the ends, and falls back to
// "Null" when nothing is left, so a name is never empty.
TEST(PlayerText, NamesLoseRowBreakersControlsAndMarkup) {
  // std::string and not const char*, so that the NUL case keeps its bytes: the length 7 counts A,
  // NUL, n, tab, n, DEL, a. That literal is split before the last "a" because \x7f would otherwise
  // take it as another hex digit. A closed tag goes whole, while a lone "<" loses only itself, as
  // in "I<3U".
  const std::pair<std::string, std::string> cases[] = {
      {"Anna", "Anna"},
      {"An;na", "Anna"},
      {"An\nna\r", "Anna"},
      {std::string("A\0n\tn\x7f" "a", 7), "Anna"},
      {"<color=red>Boss</color>", "Boss"},
      {"<b><size=300>BIG</size></b>", "BIG"},
      {"I<3U", "I3U"},
      {"a>b", "ab"},
      {"  padded  ", "padded"},
      {"Đức Nguyễn 李", "Đức Nguyễn 李"},
      {"bad\xff\xfe utf8\xc3", "bad utf8"},
      {"\xc0\xaf overlong", "overlong"},
      {"", "Null"},
      {";;\n<i></i>", "Null"},
  };
  for (const auto& [raw, clean] : cases) EXPECT_EQ(CleanName(raw), clean) << raw;
  const std::string longName(10'000, 'n');
  EXPECT_EQ(CleanName(longName), std::string(64, 'n'));
  // Cut by characters, never inside one.
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "é";
  // é is two bytes in UTF-8, so 64 characters are 128 bytes. A cut at 64 bytes would keep only 32
  // of them.
  EXPECT_EQ(CleanName(wide).size(), 64u * 2);
  // Many "<" and no ">": linear, not one search per "<".
  EXPECT_EQ(CleanName(std::string(16'000, '<') + "x"), "x");
}

TEST(PlayerText, AvatarsAreHttpAddressesOrNullAndCountriesTwoCapitals) {
  // A numeric host, a port and a query with "&" must all pass and come back unchanged.
  const std::string picture = "https://127.0.0.1:8091/1001/picture?g&width=128";
  EXPECT_EQ(CleanAvatar(picture), picture);
  // Besides other schemes, this covers characters that would do harm in a board row: ";" splits a
  // field, a newline ends the row, and "<" starts markup.
  for (const std::string bad : {"Null", "", "file:///etc/passwd", "javascript:alert(1)", "http://a b",
                                "http://a;b", "http://a/<color=red>", "http://a/\"x", "http://a/\n"})
    EXPECT_EQ(CleanAvatar(bad), "Null") << bad;
  // 609 characters. An address that is too long is replaced, not cut like a name, since a
  // shortened address would point somewhere else.
  EXPECT_EQ(CleanAvatar("http://a/" + std::string(600, 'x')), "Null");
  EXPECT_EQ(CleanCountry("VN"), "VN");
  // Lower case is refused, not converted: "vn" does not become "VN".
  for (const std::string bad : {"vn", "VNM", "V", "", "Null", "' OR 1=1 --", "V;"})
    EXPECT_EQ(CleanCountry(bad), "Null");
}

class InputSafety : public ScoreServerTest {};

// Puts each hostile text into each field in turn, first in a post and then in the three board
// queries, and afterwards checks that the two players stored beforehand are unchanged.
TEST_P(InputSafety, SqlShapedTextInEveryFieldOnlyEverTouchesTheNamedRow) {
  Start();
  ASSERT_EQ(PostScore("keep-1", "Keep", 500, "VN").body, "Done");
  ASSERT_EQ(PostScore("keep-2", "Keep", 400, "US", 3).body, "Done");
  // The length 8 keeps the NUL and what follows it. The 10,000 characters stay under the body
  // limit, so they reach the field checks instead of ending in a 413.
  const std::string hostile[] = {
      "'",
      "\"",
      "x'); DROP TABLE players; --",
      "1 OR 1=1",
      "' OR '1'='1' --",
      "; DELETE FROM players",
      "-- comment",
      std::string("nul\0byte", 8),
      "%00%27",
      std::string(10'000, 'q'),
  };
  const char* fields[] = {"idUser", "name", "avatar", "score", "country", "win", "lose", "fail", "limit", "table"};
  int accepted = 0;
  for (const std::string& text : hostile) {
    for (const char* field : fields) {
      httplib::Params form{{"table", "usePlimbury"}, {"idUser", "target"}, {"name", "T"}, {"avatar", "Null"},
                           {"score", "7"},           {"country", "VN"},    {"win", "0"},  {"lose", "0"},
                           {"fail", "0"}};
      // Params is a multimap: emplace alone would add a second value next to the valid one. For
      // "limit", which the form lacks, erase does nothing and the text goes in as an extra field.
      form.erase(field);
      form.emplace(field, text);
      const Reply post = Post("PostScoreQZ.php", form);
      // Status 0 means no answer came at all, so this also notices a server that died on the
      // input.
      ASSERT_NE(post.status, 0) << field;
      if (post.body == "Done") ++accepted;
      for (const char* board : {"GetScoreCountryQZ.php", "GetScoreQZ.php", "GetDataMultiplayerQZ.php"}) {
        httplib::Params query{{"table", "usePlimbury"}, {"limit", "30"}, {"country", "VN"}};
        query.erase(field);
        query.emplace(field, text);
        const Reply reply = Post(board, query);
        // A text may be refused or have no effect, but a 500 would mean that it caused an error
        // inside the server.
        ASSERT_TRUE(reply.status == 200 || reply.status == 400) << board << " " << field;
      }
    }
  }
  // If every post were refused, the checks on the untouched players would prove nothing.
  EXPECT_GT(accepted, 0);
  // The untouched players are exactly as they were; every accepted post landed on one row each.
  const auto keep1 = store->FindPlayer("keep-1");
  const auto keep2 = store->FindPlayer("keep-2");
  ASSERT_TRUE(keep1 && keep2);
  EXPECT_EQ(keep1->score, 500);
  EXPECT_EQ(keep1->country, "VN");
  EXPECT_EQ(keep2->score, 400);
  EXPECT_EQ(keep2->wins, 3);
  // "target", the two kept players, and the eight hostile texts that are legal ids (quotes, SQL
  // words, a literal "%00%27"); the NUL byte and the 10,000 characters are refused as ids.
  EXPECT_EQ(store->PlayerCount(), 11);
  const auto target = store->FindPlayer("target");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->score, 7);
  // Hostile names were posted for this player too, but the later posts in the loop send "T" again.
  EXPECT_EQ(target->name, "T");
  // The text is kept as a plain id and can be looked up by its exact characters.
  const auto dropId = store->FindPlayer("x'); DROP TABLE players; --");
  ASSERT_TRUE(dropId);
  EXPECT_EQ(dropId->score, 7);
  // Every row on a board still has exactly three fields.
  const std::string world = WorldBoard().body;
  size_t start = 0;
  while (start < world.size()) {
    const size_t end = world.find('\n', start);
    const std::string row = world.substr(start, end - start);
    // Two separators make three fields. A ";" let through from a name or an avatar would show up
    // as a third.
    EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 2) << row;
    start = end + 1;
  }
}

TEST_P(InputSafety, CleanedNamesAreWhatOtherPlayersSee) {
  Start();
  ASSERT_EQ(PostScore("a", "<color=#ff0000>Ann;a</color>\nx", 10, "VN").body, "Done");
  ASSERT_EQ(PostScore("b", std::string(10'000, 'b'), 5, "VN", 0, 0, 0, "http://x/<b>").body, "Done");
  // The tags, ";" and newline go, which joins "Ann", "a" and "x" into "Annax". The second avatar
  // contains markup and becomes "Null". Rows run from the highest score down.
  EXPECT_EQ(CountryBoard("VN").body, "Annax;Null;10\n" + std::string(64, 'b') + ";Null;5\n");
}

TEST_P(InputSafety, BodiesOver16KiBAreRefusedWith413) {
  Start();
  const std::string prefix = "table=usePlimbury&idUser=big&score=1&name=";
  // Padded so that the whole body, prefix included, is exactly kMaxBodyBytes. The limit itself is
  // allowed, and the single "n" added below is the first byte too many.
  std::string atLimit = prefix + std::string(plimbury_score::kMaxBodyBytes - prefix.size(), 'n');
  EXPECT_EQ(PostBody("PostScoreQZ.php", atLimit).body, "Done");
  const Reply over = PostBody("PostScoreQZ.php", atLimit + "n");
  EXPECT_EQ(over.status, 413);
  const Reply far = PostBody("PostScoreQZ.php", prefix + std::string(200'000, 'n'));
  EXPECT_TRUE(far.status == 413 || far.status == 0);  // the server may close before reading it all
  EXPECT_EQ(store->PlayerCount(), 1);
}

TEST_P(InputSafety, AnAddressPastTheRateIsAnswered429) {
  options.rateLimit = 5;  // a burst of 10, then 5 a second
  Start();
  int ok = 0, limited = 0;
  // Taken before the first request, so that the measured time covers every refill.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 30; ++i) {
    const int status = WorldBoard().status;
    ok += status == 200;
    limited += status == 429;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(ok, 10);
  // If the loop takes 0.4 s, 2 requests have refilled and at most 10 + 2 + 1 = 13 may pass. The
  // extra 1 allows for the fraction the cast drops.
  EXPECT_LE(ok, 10 + static_cast<int>(seconds * 5) + 1);  // the burst plus what refilled meanwhile
  EXPECT_GT(limited, 0);
  // No request may end in any status other than 200 or 429.
  EXPECT_EQ(ok + limited, 30);
  // At 5 a second, 450 ms refills 2.25 requests, enough for the one that follows.
  std::this_thread::sleep_for(std::chrono::milliseconds(450));
  EXPECT_EQ(WorldBoard().status, 200);
}

TEST_P(InputSafety, RequestLogHasMethodPathStatusAndTimeButNoFormValues) {
  Start();
  ASSERT_EQ(PostScore("secret-device-id", "SecretName", 12, "VN").body, "Done");
  // An unknown table gives the log a refused request as well as an accepted one.
  Post("GetScoreQZ.php", {{"table", "nope"}});
  // The line is written just after the answer has gone out.
  auto lines = LogLines();
  // Waits at most 200 × 5 ms, one second, and stops as soon as both lines are there.
  for (int i = 0; i < 200 && lines.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    lines = LogLines();
  }
  ASSERT_EQ(lines.size(), 2u);
  // The prefix ends with the space after the status, so the time must follow directly.
  EXPECT_TRUE(lines[0].starts_with("POST /PostScoreQZ.php 200 ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" ms")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("POST /GetScoreQZ.php 400 ")) << lines[1];
  for (const std::string& line : lines) {
    // The search is case-sensitive: "secret" would find the posted id, "Secret" the name.
    EXPECT_EQ(line.find("secret"), std::string::npos);
    EXPECT_EQ(line.find("Secret"), std::string::npos);
  }
}

// Runs the InputSafety tests above, which as TEST_P bodies need an instantiation.
SCORE_SERVER_BACKENDS(InputSafety);

}  // namespace
}  // namespace score_test
