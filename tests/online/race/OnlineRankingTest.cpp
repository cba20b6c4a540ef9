// The online dialog's ranking tab against the real score server program: the player's post goes
// first, then the multiplayer board is shown best first; with the server gone the loading text stays.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "online/LoadListEnemy.h"
#include "online/race/MessageFindOpponent.h"
#include "online/race/MessageNetwork.h"
#include "online/race/NetworkMagnager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/LogCapture.h"
#include "support/PixelRects.h"

#include "online/ScoreServerProgram.h"

namespace plimbury_test {
namespace {

using game::Modules;

class OnlineRankingTest : public ScoreServerTest {
 protected:
  // Another player's post with their race counts, as their game would send it.
  void Seed(const std::string& id, const std::string& name, int wins, int losses) {
    const std::string body = "table=usePlimbury&idUser=" + id + "&name=" + name + "&avatar=Null&score=10&country=VN" +
                             "&win=" + std::to_string(wins) + "&lose=" + std::to_string(losses) + "&fail=0";
    auto answer = client->Post("/PostScoreQZ.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body, "Done");
  }
  std::string MultiplayerBoard() {
    auto answer = client->Post("/GetDataMultiplayerQZ.php", "table=usePlimbury&limit=30",
                               "application/x-www-form-urlencoded");
    return answer ? answer->body : "<no answer>";
  }

  // The game booted against the server, its own first post answered, and the dialog opened.
  void OpenDialog() {
    BootMainScene("device-ranking");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntilWall(harness->Engine(), [] { return game::LoadListEnemy::Instance()->statusPost; }, 8));
    auto* manager = harness->FindComponent<game::NetworkMagnager>("NetworkManager");
    ASSERT_NE(manager, nullptr);
    auto* quickMatch = manager->messageFindBox->GetComponent<game::MessageFindOpponent>();
    ASSERT_NE(quickMatch, nullptr);
    dialog = quickMatch->networkBox->GetComponent<game::MessageNetwork>();
    ASSERT_NE(dialog, nullptr);
    dialog->Owner().SetActive(true);
    dialog->CallStart();
    EXPECT_TRUE(dialog->panelNetwork->ActiveSelf()) << "the dialog opens on its rooms";
    EXPECT_FALSE(dialog->panelRanking->ActiveSelf());
  }
  void TapRanking() { dialog->buttonTabRanking->GetComponent<engine::ui::Button>()->Click(); }

  struct Row {
    std::string index, name, score;
  };
  std::vector<Row> ShownRows() {
    std::vector<Row> rows;
    engine::GameObject* content = dialog->panelTopMultiPlayer ? dialog->panelTopMultiPlayer->FindDescendant("Content") : nullptr;
    if (!content) return rows;
    auto text = [](engine::GameObject* row, const char* child) {
      return row->Find(child)->GetComponent<engine::ui::Text>()->GetText();
    };
    for (size_t i = 0; i < content->ChildCount(); ++i)
      if (engine::GameObject* row = content->GetChild(i); row->ActiveSelf())
        rows.push_back({text(row, "Index"), text(row, "Name"), text(row, "Score")});
    return rows;
  }

  game::MessageNetwork* dialog = nullptr;
};

TEST_F(OnlineRankingTest, TheTabPostsTheRaceCountsOnceThenShowsTheBoardBestFirst) {
  Seed("anna", "Anna", 5, 1);
  Seed("bob", "Bob", 9, 0);
  Seed("cleo", "Cleo", 2, 7);
  OpenDialog();
  if (HasFatalFailure()) return;

  // A race won since the last post; the opponent loader posts at the same moment as the tab.
  Modules::winNow = 1;
  game::LoadListEnemy::Instance()->CallStart();
  TapRanking();
  EXPECT_TRUE(dialog->panelRanking->ActiveSelf());
  EXPECT_FALSE(dialog->panelNetwork->ActiveSelf());
  EXPECT_TRUE(dialog->loadingTextB->ActiveSelf()) << "the loading text shows until the board comes";
  EXPECT_FALSE(dialog->contentFullB->ActiveSelf());

  ASSERT_TRUE(StepUntilWall(harness->Engine(), [&] { return ShownRows().size() == 4; }, 8));
  EXPECT_TRUE(dialog->contentFullB->ActiveSelf());
  EXPECT_FALSE(dialog->loadingTextB->ActiveSelf());
  const std::string noName = game::AllLanguages::topNoName[game::kLangEnglish];
  const std::vector<Row> rows = ShownRows();
  const std::vector<std::vector<std::string>> expected{
      {"1", "Bob", "9"}, {"2", "Anna", "5"}, {"3", "Cleo", "2"}, {"4", noName, "1"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rows[i].index, expected[i][0]);
    EXPECT_EQ(rows[i].name, expected[i][1]);
    EXPECT_EQ(rows[i].score, expected[i][2]);
  }
  // The rows start just under the tab row and stay on the dialog.
  const engine::ui::Rect panel = PixelRect(*dialog->panelRanking->Parent());
  const engine::ui::Rect tabs = PixelRect(*dialog->buttonTabRanking);
  engine::GameObject* content = dialog->panelTopMultiPlayer->FindDescendant("Content");
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    const engine::ui::Rect row = PixelRect(*content->GetChild(i));
    EXPECT_TRUE(RectInside(panel, row)) << "row " << i << " " << RectText(row) << " in " << RectText(panel);
    if (i == 0) {
      EXPECT_LE(row.y + row.height, tabs.y) << RectText(row) << " under the tabs " << RectText(tabs);
      EXPECT_GE(row.y + row.height, tabs.y - 30) << RectText(row) << " just under the tabs " << RectText(tabs);
    }
  }
  // Two owners posted while one post was out: the win reached the server once.
  EXPECT_EQ(Modules::winNow, 0);
  EXPECT_EQ(MultiplayerBoard(), "Bob;Null;9\nAnna;Null;5\nCleo;Null;2\n" + noName + ";Null;1\n");

  // The rooms tab and back: the tab posts again (nothing left to count) and rebuilds the board.
  dialog->ButtonNetwork();
  EXPECT_TRUE(dialog->panelNetwork->ActiveSelf());
  EXPECT_FALSE(dialog->panelRanking->ActiveSelf());
  TapRanking();
  EXPECT_TRUE(dialog->loadingTextB->ActiveSelf());
  ASSERT_TRUE(StepUntilWall(harness->Engine(), [&] { return dialog->contentFullB->ActiveSelf(); }, 8));
  EXPECT_EQ(ShownRows().size(), 4u);
  EXPECT_EQ(MultiplayerBoard(), "Bob;Null;9\nAnna;Null;5\nCleo;Null;2\n" + noName + ";Null;1\n");
}

TEST_F(OnlineRankingTest, AnEmptyBoardOrNoServerKeepsTheLoadingText) {
  OpenDialog();
  if (HasFatalFailure()) return;
  // Nobody has raced yet: the server has no multiplayer board.
  TapRanking();
  ASSERT_TRUE(StepUntilWall(harness->Engine(), [&] { return dialog->statusPost; }, 8));
  StepUntilWall(harness->Engine(), [] { return false; }, 2);
  EXPECT_TRUE(dialog->loadingTextB->ActiveSelf());
  EXPECT_FALSE(dialog->contentFullB->ActiveSelf());
  EXPECT_FALSE(dialog->panelTopMultiPlayer);

  // The server goes away: the post fails once, with one line saying why, and the board is never
  // asked for while the tab waits.
  server.reset();
  LogCapture log;
  dialog->ButtonNetwork();
  TapRanking();
  ASSERT_TRUE(StepUntilWall(harness->Engine(), [&] { return log.Contains("score post not acknowledged"); }, 20));
  StepUntilWall(harness->Engine(), [] { return false; }, 3);
  EXPECT_FALSE(dialog->statusPost);
  EXPECT_TRUE(dialog->loadingTextB->ActiveSelf());
  EXPECT_FALSE(dialog->contentFullB->ActiveSelf());
  size_t lines = 0;
  for (const std::string& line : log.Lines(engine::LogLevel::Warning))
    lines += line.find("score post not acknowledged") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1u);
  EXPECT_FALSE(log.Contains("multiplayer board"));
}

}  // namespace
}  // namespace plimbury_test
