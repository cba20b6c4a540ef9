// The web board page on the real server: rows, escaping, pictures only from the avatar hosts, the
// languages and the security headers.
#include "ServerFixture.h"
#include "score/BoardTexts.h"

namespace score_test {
namespace {

class BoardPage : public ScoreServerTest {
 protected:
  // With no languages given the header is left out altogether, which is a different request from
  // one with an empty header.
  httplib::Result Get(const std::string& path, const std::string& languages = "") {
    httplib::Headers headers;
    if (!languages.empty()) headers.emplace("Accept-Language", languages);
    return client->Get(path.c_str(), headers);
  }
  // Three players ranked 900, 800 and 700, each from another country. The first has markup in both
  // name and picture address, and the last has a picture on a host that is not allowed.
  void Seed() {
    plimbury_score::PlayerRecord hostile;
    // Imported rows skip the post's cleaning: the page must escape on its own.
    hostile.idUser = "h";
    hostile.name = R"(<script>alert(1)</script>"&')";
    hostile.avatar = R"(https://pics.example/x.png"><script>)";
    hostile.country = "VN";
    hostile.score = 900;
    // Only this record is given race results, so Anna alone can appear on the race board.
    plimbury_score::PlayerRecord plain{"p", "Anna", "https://pics.example/a.png", "US", 800, 1, 2, 1, 0, 1};
    plimbury_score::PlayerRecord outside{"o", "Olaf", "https://elsewhere.example/o.png", "DE", 700, 2};
    store->AddPlayers({hostile, plain, outside});
  }
};

TEST_P(BoardPage, ShowsTheBoardsWithEveryPlayerTextEscaped) {
  options.avatarHosts = {"https://pics.example"};
  Start();
  Seed();
  const auto page = Get("/board");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  const std::string& html = page->body;
  // The raw tag must be absent and the escaped form present; checking only the first would also
  // pass if the name were dropped. The name holds all five characters that need escaping.
  EXPECT_EQ(html.find("<script>alert"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;&quot;&amp;&#39;"), std::string::npos);
  // Ranked best first, with the flag's two regional indicators and the code.
  EXPECT_LT(html.find("&lt;script"), html.find("Anna"));
  EXPECT_LT(html.find("Anna"), html.find("Olaf"));
  EXPECT_NE(html.find("\xF0\x9F\x87\xBB\xF0\x9F\x87\xB3"), std::string::npos);  // VN
  // A picture under the hosts is an <img>; one elsewhere is the placeholder.
  EXPECT_NE(html.find(R"(src="https://pics.example/a.png")"), std::string::npos);
  EXPECT_EQ(html.find("elsewhere.example"), std::string::npos);
  // This address starts with an allowed host, so it does become a picture. Its quote must be
  // escaped, or it would end the attribute and the rest would be read as markup.
  EXPECT_NE(html.find(R"(src="https://pics.example/x.png&quot;&gt;&lt;script&gt;")"), std::string::npos);
  // Only Anna raced; the countries on the boards are links.
  const size_t races = html.find(R"(id="races")");
  ASSERT_NE(races, std::string::npos);
  EXPECT_NE(html.find("Anna", races), std::string::npos);
  EXPECT_EQ(html.find("Olaf", races), std::string::npos);
  for (const char* link : {R"(href="/board/DE")", R"(href="/board/US")", R"(href="/board/VN")"})
    EXPECT_NE(html.find(link), std::string::npos) << link;

  const std::string policy = page->get_header_value("Content-Security-Policy");
  // Starting from 'none' blocks each kind of content that the policy does not name, so pictures
  // need their host listed and the page's own assets need 'self'.
  EXPECT_TRUE(policy.starts_with("default-src 'none';")) << policy;
  EXPECT_NE(policy.find("img-src 'self' https://pics.example;"), std::string::npos) << policy;
  EXPECT_NE(policy.find("script-src 'self'"), std::string::npos);
  EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");
  for (const char* asset : {"/board.css", "/board.js", "/board-icon.svg"}) {
    const auto reply = Get(asset);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200) << asset;
    EXPECT_FALSE(reply->body.empty());
  }
}

// A best score a replay played back to carries the mark on the score boards, never on the race board.
TEST_P(BoardPage, VerifiedScoresAreMarked) {
  Start();
  Seed();
  // The replayed score equals Anna's best of 800; a mark for a lower score would not cover it.
  ASSERT_TRUE(store->MarkVerified("p", 800));
  const auto page = Get("/board");
  ASSERT_TRUE(page);
  const std::string& html = page->body;
  const size_t races = html.find(R"(id="races")");
  ASSERT_NE(races, std::string::npos);
  const size_t anna = html.find("Anna");
  ASSERT_LT(anna, races);
  // Searching backwards from the name finds the opening tag of the row that holds it.
  const size_t row = html.rfind("<li", anna);
  // The tag is 25 characters long, so the comparison covers it up to and including the closing
  // bracket.
  EXPECT_EQ(html.compare(row, 25, R"(<li class="row verified">)"), 0) << html.substr(row, 40);
  EXPECT_LT(html.find(R"(class="mark")", row), races) << "the mark is on Anna's row";
  EXPECT_EQ(html.find(R"(class="row verified")", races), std::string::npos) << "wins are not replayed";
  EXPECT_EQ(html.find(R"(<li class="row verified")"), row) << "no one else is marked";
}

TEST_P(BoardPage, CountryPagesShowThatCountryOnly) {
  options.avatarHosts = {"https://pics.example"};
  Start();
  Seed();
  // Both spellings lead to the same page, and the link to the current country is in capitals
  // either way.
  for (const char* path : {"/board/US", "/board/us"}) {
    const auto page = Get(path);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // Cut off before the race board, so only the score rows decide whether another country's
    // player shows.
    const std::string world = page->body.substr(0, page->body.find(R"(id="races")"));
    EXPECT_NE(world.find("Anna"), std::string::npos);
    EXPECT_EQ(world.find("Olaf"), std::string::npos);
    EXPECT_NE(page->body.find(R"(href="/board/US" aria-current="page")"), std::string::npos);
  }
  const auto empty = Get("/board/FR");
  ASSERT_TRUE(empty);
  EXPECT_NE(empty->body.find("No scores yet"), std::string::npos);
  // Too long, too short, and two characters of which the second decodes to a bracket: none is a
  // two-letter code, so each is refused. FR above is a proper code with no players and gets a page
  // saying so.
  for (const char* path : {"/board/USA", "/board/1", "/board/U%3C"}) {
    const auto reply = Get(path);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404) << path;
  }
}

TEST_P(BoardPage, SpeaksTheBrowsersLanguageAndArabicRightToLeft) {
  Start();
  const auto arabic = Get("/board", "ar-SA,ar;q=0.9,en;q=0.5");
  ASSERT_TRUE(arabic);
  EXPECT_NE(arabic->body.find(R"(<html lang="ar" dir="rtl">)"), std::string::npos);
  EXPECT_NE(arabic->body.find("الأفضل في العالم"), std::string::npos);
  EXPECT_EQ(arabic->get_header_value("Content-Language"), "ar");
  const auto english = Get("/board");
  ASSERT_TRUE(english);
  EXPECT_NE(english->body.find(R"(<html lang="en" dir="ltr">)"), std::string::npos);

  // The highest q wins whatever the order, so ja at 0.8 beats fr at 0.4. A missing q counts as 1,
  // but the unknown xx is passed over; zh-TW falls back to the Chinese there is, q=0 rules a
  // language out, an unreadable q still leaves ru chosen, and with no match the answer is en.
  const std::pair<const char*, const char*> choices[] = {
      {"", "en"},
      {"vi-VN,vi;q=0.9", "vi"},
      {"fr;q=0.4, ja;q=0.8", "ja"},
      {"xx, zh-TW;q=0.7", "zh-CN"},
      {"pt-BR", "pt"},
      {"de;q=0, ko", "ko"},
      {"sw, tlh", "en"},
      {"ru;q=bogus", "ru"},
  };
  // These cases call the language choice directly, without a request for each.
  for (const auto& [header, tag] : choices)
    EXPECT_STREQ(plimbury_score::BoardTextsFor(plimbury_score::BoardLanguageFrom(header)).tag, tag) << header;
}

// The TEST_P bodies above run only when instantiated with parameters, so this line has to stay
// with them.
SCORE_SERVER_BACKENDS(BoardPage);

}  // namespace
}  // namespace score_test
