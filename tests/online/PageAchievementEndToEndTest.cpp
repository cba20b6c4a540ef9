// The results page and the opponents of the next run against the real score server program,
// started on a free loopback port over a fresh database.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameBoot.h"
#include "online/LoadListEnemy.h"
#include "platform/net/NetTestSupport.h"
#include "platform/ui/UiSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

#include "ScoreServerProgram.h"

namespace plimbury_test {
namespace {

using game::Modules;

class PageAchievementEndToEnd : public ScoreServerTest {
 protected:
  // Another player's post, as their game would send it.
  void Seed(const std::string& id, const std::string& name, int score, const std::string& country) {
    const std::string body = "table=usePlimbury&idUser=" + id + "&name=" + name +
                             "&avatar=Null&score=" + std::to_string(score) + "&country=" + country +
                             "&win=0&lose=0&fail=0";
    auto answer = client->Post("/PostScoreQZ.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body, "Done");
  }
  std::string CountryBoard(const std::string& country) {
    auto answer = client->Post("/GetScoreCountryQZ.php", "table=usePlimbury&limit=30&country=" + country,
                               "application/x-www-form-urlencoded");
    return answer ? answer->body : "<no answer>";
  }

  void BootGame() {
    BootMainScene("device-e2e");
    if (HasFatalFailure()) return;
    page = main->containAchievement->Find("MainCamera")->GetComponent<game::PageAchievement>();
    ASSERT_NE(page, nullptr);
  }

  game::PageAchievement* page = nullptr;
};

TEST_F(PageAchievementEndToEnd, ARunEndsPostsTheBestAndTheBoardAndNextOpponentsFollow) {
  Seed("anna", "Anna", 1500, "VN");
  Seed("bob", "Bob", 1200, "VN");
  Seed("cleo", "Cleo", 900, "VN");
  Seed("dave", "Dave", 5000, "US");
  BootGame();
  // The menu's own reset posted once already; the run below starts after that post was answered.
  ASSERT_TRUE(StepUntilWall(
      harness->Engine(), [] { return game::LoadListEnemy::Instance()->statusPost; }, 8));
  game::SaveLoadData::SaveData("CodeCountry", "VN", true);
  Modules::totalScore = 1000;

  // A run that beat no record ends on the results page.
  Modules::statusGame = game::StatusGame::over;
  Modules::scorePlayer = 640;
  Modules::coinPlayer = 12;
  Modules::HandleGameOver();
  ASSERT_TRUE(main->containAchievement->ActiveSelf());
  ASSERT_TRUE(StepUntilWall(
      harness->Engine(), [&] { return static_cast<bool>(page->panelTopCountry); }, 8));

  // The server took the post with the player's fields: no name yet, no picture, the best score.
  const std::string noName = game::AllLanguages::topNoName[0];
  EXPECT_EQ(CountryBoard("VN"), "Anna;Null;1500\nBob;Null;1200\n" + noName + ";Null;1000\nCleo;Null;900\n");

  std::vector<engine::GameObject*> rows;
  engine::GameObject* content = page->panelTopCountry->FindDescendant("Content");
  ASSERT_NE(content, nullptr);
  for (size_t i = 0; i < content->ChildCount(); ++i)
    if (content->GetChild(i)->ActiveSelf()) rows.push_back(content->GetChild(i));
  ASSERT_EQ(rows.size(), 4u) << "the country board has no player of another country";
  auto text = [](engine::GameObject* row, const char* child) {
    return row->Find(child)->GetComponent<engine::ui::Text>()->GetText();
  };
  EXPECT_EQ(text(rows[2], "Name"), noName);
  EXPECT_EQ(text(rows[2], "Score"), "1000");
  EXPECT_EQ(text(rows[2], "Index"), "3");
  const engine::Color own = rows[2]->GetComponent<engine::ui::Image>()->GetColor();
  EXPECT_TRUE(own.r == page->colorOwnRow.r && own.g == page->colorOwnRow.g && own.b == page->colorOwnRow.b)
      << "the player's own row is marked";

  // Play again: the reset fetches the opponents at or above the best score, best first; the run
  // takes them from the end, so the player's own score is the first to beat.
  page->ButtonPlayClick();
  ASSERT_TRUE(StepUntilWall(
      harness->Engine(), [] { return Modules::fbHighScore.size() == 3; }, 8));
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"Anna", "Bob", noName}));
  EXPECT_EQ(Modules::fbHighScore, (game::FloatList{1500, 1200, 1000}));
  EXPECT_EQ(Modules::fbAvatarEnemy, (game::StringList{"Null", "Null", "Null"}));
}

}  // namespace
}  // namespace plimbury_test
