// The results page's boards against a canned score server: the post comes first and the boards
// only after its acknowledgement; a board answer builds its rows; "null" brings the loading text back.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "online/PageAchievementFixture.h"
#include "state/AllLanguages.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Boots the game once per test in SetUp, so canned answers set in a test body apply only to
// requests made after the menu is already up. The menu's opponent loader uses the same post and
// country board addresses as the page, which is why tests compare counts with an earlier value or
// look for a matching body.
class PageAchievementBoards : public PageAchievementFixture {
 protected:
  void SetUp() override {
    PageAchievementFixture::SetUp();
    Boot();
  }

  // Opens the page through the menu's ranking button, as a player would. A failed assertion here
  // leaves only this helper; the calling test goes on.
  void Open() {
    main->ButtonRankingClick();
    Frames(2);
    ASSERT_TRUE(PageShown());
  }
  // Sums the three board addresses, so a request for whichever board counts.
  size_t BoardRequests() {
    return server.RecordedAt("/GetScoreCountryQZ.php").size() + server.RecordedAt("/GetDataMultiplayerQZ.php").size() +
           server.RecordedAt("/GetScoreQZ.php").size();
  }
  size_t Posts() { return server.RecordedAt("/PostScoreQZ.php").size(); }
};

TEST_F(PageAchievementBoards, NoBoardIsAskedForBeforeThePostIsAcknowledged) {
  canned.Set(canned.post, "Done ");  // not exactly "Done"
  canned.Set(canned.country, "Anna;Null;1500\n");
  // Taken before opening, so posts made since boot do not satisfy the wait below.
  const size_t postsBefore = Posts();
  Open();
  ASSERT_TRUE(Until([&] { return Posts() > postsBefore; }));
  // Long enough for several of the page's 1 s checks.
  harness->StepSeconds(3.5f);
  // The predicate never holds, so this runs to its limit and gives a board request sent too early
  // time to reach the server and be counted.
  Until([] { return false; }, 0.3);
  EXPECT_EQ(BoardRequests(), 0u);
  EXPECT_FALSE(page->statusPost);
  EXPECT_TRUE(page->IsInvoking("PostScoreWorld")) << "the page keeps waiting while it is open";
  EXPECT_TRUE(page->panelLoadingC->ActiveSelf());
  // The panel exists only once a board answer has built it, so an empty handle means no rows were
  // made.
  EXPECT_FALSE(page->panelTopCountry);
}

TEST_F(PageAchievementBoards, ABoardOfThreeRowsBuildsThreeNumberedRowsWithTheSecondTinted) {
  Modules::totalScore = 1000;
  canned.Set(canned.country, "Anna;Null;1500\nBob;Null;1200\nNull;Null;1000\n");
  canned.Set(canned.multiplayer, "Cleo;Null;7\n");
  Open();
  // The two boards are separate requests and may finish in either order, so both panels must exist
  // before rows are checked.
  ASSERT_TRUE(Until([&] { return page->panelTopCountry && page->panelTopMultiplayer; }));
  Frames(2);

  // The page posted the best score (the menu's opponent loader posts too, with its own timing), and
  // both name the country of the device's language (English).
  bool posted = false;
  // One matching post among several is enough. The & after 1000 and after US keeps longer values,
  // such as 10000, from matching.
  for (const RecordedRequest& post : server.RecordedAt("/PostScoreQZ.php"))
    posted = posted || post.body.find("&score=1000&country=US&") != std::string::npos;
  EXPECT_TRUE(posted);
  const auto boards = server.RecordedAt("/GetScoreCountryQZ.php");
  ASSERT_FALSE(boards.empty());
  EXPECT_EQ(boards.back().body, "table=usePlimbury&limit=30&country=US");

  const auto rows = Rows(page->panelTopCountry);
  ASSERT_EQ(rows.size(), 3u);
  // The third row was sent with the name "Null" and must show the no-name text in English,
  // language index 0.
  const char* names[] = {"Anna", "Bob", game::AllLanguages::topNoName[0]};
  const char* scores[] = {"1500", "1200", "1000"};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(TextOf(rows[i], "Index"), std::to_string(i + 1));
    EXPECT_EQ(TextOf(rows[i], "Name"), names[i]);
    EXPECT_EQ(TextOf(rows[i], "Score"), scores[i]);
  }
  // White leaves the row image untinted; the second row takes the list line colour.
  const engine::Color& first = rows[0]->GetComponent<engine::ui::Image>()->GetColor();
  EXPECT_TRUE(SameColor(first, {1, 1, 1, 1}));
  EXPECT_TRUE(SameColor(rows[1]->GetComponent<engine::ui::Image>()->GetColor(), Modules::colorListLine));
  // The player (no name, best 1000) finds their own row marked.
  EXPECT_TRUE(SameColor(rows[2]->GetComponent<engine::ui::Image>()->GetColor(), page->colorOwnRow));
  // The list holds one slot per row even when no picture is fetched, so a slot index is also a row
  // index.
  EXPECT_EQ(page->listAvatarCountry.size(), 3u);
  EXPECT_FALSE(page->panelLoadingC->ActiveSelf());
  EXPECT_EQ(Rows(page->panelTopMultiplayer).size(), 1u);
  EXPECT_FALSE(page->panelLoadingD->ActiveSelf());
  EXPECT_TRUE(page->panelLoadingB->ActiveSelf()) << "the world board answered null";
  // The rows hang under the country tab's parent, so switching that parent off hides them too.
  EXPECT_TRUE(page->panelTopCountry->IsDescendantOf(*page->parentListCountry));
}

// Receives the encoded PNG bytes from stb; context is the string they are appended to.
void AppendTinyPictureBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A 2 x 2 red PNG.
std::string TinyPicture() {
  // Four RGBA bytes per pixel, 16 in all; the last argument of the write call is the row stride, 2
  // * 4 = 8 bytes.
  const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  std::string bytes;
  stbi_write_png_to_func(&AppendTinyPictureBytes, &bytes, 2, 2, 4, pixels, 2 * 4);
  return bytes;
}

TEST_F(PageAchievementBoards, AvatarsArriveInTheirRowsAndNullKeepsTheDefault) {
  server.Server().Get("/a.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(TinyPicture(), "image/png");
  });
  // The row without a picture comes first, so Anna's picture must land in slot 1. If pictures were
  // packed in order of arrival, it would end up in slot 0 beside Bob.
  canned.Set(canned.country, "Bob;Null;1200\nAnna;" + server.Url("/a.png") + ";1100\n");
  Open();
  // The size is checked first so that slot 1 is not read before the rows exist.
  ASSERT_TRUE(Until([&] { return page->listAvatarCountry.size() == 2 && page->listAvatarCountry[1]; }));
  const auto rows = Rows(page->panelTopCountry);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(page->listAvatarCountry[0]);
  EXPECT_EQ(rows[0]->Find("Avatar")->GetComponent<engine::ui::Image>()->GetSprite(), page->avatarDefault);
  EXPECT_EQ(rows[1]->Find("Avatar")->GetComponent<engine::ui::Image>()->GetSprite(), page->listAvatarCountry[1]);
  EXPECT_EQ(server.RecordedAt("/a.png").size(), 1u) << "nothing is fetched for \"Null\"";
}

// Opens the page twice: first with a real row, to show that the loading text goes away, then with
// "null", to show that it returns even after a board has been built.
TEST_F(PageAchievementBoards, NullBringsTheLoadingTextBackAndTabsSwitchPages) {
  canned.Set(canned.country, "Anna;Null;1500\n");
  Open();
  ASSERT_TRUE(Until([&] { return static_cast<bool>(page->panelTopCountry); }));
  EXPECT_FALSE(page->panelLoadingC->ActiveSelf());

  page->ButtonGoHomeClick();
  Frames(2);
  canned.Set(canned.country, "null");
  // Counted after the page is closed and the answer changed, so only a request made from here on
  // ends the wait.
  const size_t before = server.RecordedAt("/GetScoreCountryQZ.php").size();
  Open();
  ASSERT_TRUE(Until([&] { return server.RecordedAt("/GetScoreCountryQZ.php").size() > before; }));
  // A higher count shows that the request reached the server, not that the page has handled the
  // answer; these extra frames leave time for that.
  Until([] { return false; }, 0.3);
  EXPECT_TRUE(page->panelLoadingC->ActiveSelf());
  const std::string loading = TextOf(page->textLoadingC);
  // rfind with position 0 is a prefix test: the text must begin with the loading words, but dots
  // may already follow them.
  EXPECT_EQ(loading.rfind(game::AllLanguages::topLoading[0], 0), 0u) << loading;
  EXPECT_TRUE(harness->StepUntil([&] { return TextOf(page->textLoadingC) != game::AllLanguages::topLoading[0]; }, 1.5f))
      << "the dots move";

  // Goes from multiplayer to world to country, checking at each step that the tab just left is
  // hidden.
  page->ButtonTopMultiplayerClick();
  EXPECT_TRUE(page->parentListMultiplayer->ActiveSelf());
  EXPECT_FALSE(page->parentListCountry->ActiveSelf());
  page->ButtonTopWorldClick();
  EXPECT_TRUE(page->parentListWorld->ActiveSelf());
  EXPECT_FALSE(page->parentListMultiplayer->ActiveSelf()) << "a board left shown would cover the world board";
  page->ButtonTopCountryClick();
  EXPECT_TRUE(page->parentListCountry->ActiveSelf());
  EXPECT_FALSE(page->parentListWorld->ActiveSelf());
  EXPECT_FALSE(page->parentListMultiplayer->ActiveSelf());
}

TEST_F(PageAchievementBoards, LabelsFollowTheLanguage) {
  // Set after boot but before opening, so labels fixed at boot in another language would fail
  // here.
  Modules::indexLanguage = game::kLangArabic;
  Open();
  EXPECT_EQ(TextOf(page->textPlay), game::AllLanguages::menuPlay[game::kLangArabic]);
  EXPECT_EQ(TextOf(page->textTopCountryA), game::AllLanguages::topTopCountry[game::kLangArabic]);
  EXPECT_EQ(TextOf(page->textNoteBonus), std::string(game::AllLanguages::topNoteGetStart[game::kLangArabic]) +
                                             " 10000 " + game::AllLanguages::topNoteGetEnd[game::kLangArabic]);
}

}  // namespace
}  // namespace plimbury_test
