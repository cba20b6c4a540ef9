// A mission from the real score server, start to finish: added with `goals add`, fetched and taken
// at the first preparation, its items picked up on the track in one run, the reward paid, and the
// same text refused for the rest of that day and taken again the next. Also the challenge's
// letters on the track, in order.
#include <algorithm>

#include "GoalsFixture.h"
#include "ScoreServerProgram.h"
#include "platform/ui/Image.h"
#include "runner/hero/HeroController.h"
#include "runner/items/ItemInformation.h"
#include "state/SaveLoadData.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using game::Modules;

constexpr engine::LocalDateTime kDay1{2026, 12, 23, 12, 0, 0};
constexpr engine::LocalDateTime kDay2{2026, 12, 24, 9, 0, 0};

class GoalsEndToEnd : public ScoreServerTest {
 protected:
  void AddGoal(const char* kind, const std::string& text) {
    score_test::ProgramRunner add({"goals", "add", "--kind", kind, "--db", (folder.Path() / "scores.sqlite").string(), text});
    ASSERT_EQ(add.Wait(), 0) << add.ErrorText();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  // Placed pick-ups of a kind now live on the track, nearest first.
  static std::vector<game::ItemInformation*> Placed(GoalsGame& g, game::TypeItems kind) {
    std::vector<game::ItemInformation*> all, found;
    for (const auto& root : g.harness->Engine().Roots()) root->GetComponentsInChildren(all);
    for (game::ItemInformation* item : all)
      if (item->typeItem == kind && item->startNow && item->meshShow && item->meshShow->ActiveInHierarchy())
        found.push_back(item);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) {
      return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    return found;
  }

  void StartRun(GoalsGame& g) {
    Modules::gameGuide = "NO";  // the first-run tutorial lays no pick-ups
    g.page->ClickPlayGame(false);
    ASSERT_TRUE(g.harness->StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10));
  }

  // While the bot runs, touches pick-ups of the kind as the track lays them, until done() or 90 s.
  void Take(GoalsGame& g, game::TypeItems kind, const std::function<bool()>& done) {
    for (int frame = 0; frame < 90 * 60 && !done(); ++frame) {
      g.Play();
      if (frame % 10 != 0 || Modules::statusGame != game::StatusGame::play) continue;
      for (game::ItemInformation* item : Placed(g, kind)) {
        if (done()) break;
        g.HeroPowerUps()->TouchItem(item->Owner());
        g.Play();
      }
    }
  }
};

TEST_F(GoalsEndToEnd, AMissionIsFetchedTakenCompletedPaidAndRefusedUntilTheNextDay) {
  const std::string mission = "E2E;Cups-in-one-run;0;3;0;1234";
  AddGoal("mission", mission);

  GoalsGame g;
  g.Boot(Base(), kDay1);
  ASSERT_TRUE(g.Fetched());
  // Taken at the first preparation, without the box being opened.
  ASSERT_EQ(Modules::dataMissionsUse, mission);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissions", true), mission);
  EXPECT_FALSE(g.missions->messageBox->ActiveSelf());

  const int coins = Modules::totalCoin;
  StartRun(g);
  Take(g, game::TypeItems::missions, [] { return Modules::dataMissionsUse.empty(); });
  ASSERT_TRUE(Modules::dataMissionsUse.empty()) << "picked " << Modules::runItemMissions << " of 3, status "
                                                << static_cast<int>(Modules::statusGame);
  EXPECT_EQ(Modules::totalCoin, coins + 1200);  // 1234 pays 1200
  EXPECT_EQ(Modules::dataMissionsOld, mission);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissionsOld", true), mission);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissions", true), "");
  // The reward panel shows the amount paid.
  engine::GameObject* bonus = Modules::panelBonus.Get();
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(bonus->ActiveSelf());
  EXPECT_EQ(bonus->GetChild(1)->GetChild(1)->GetComponent<engine::ui::Text>()->GetText(), "x1200");

  // Back on the menu the same day: the server still names it, the game refuses it.
  g.page->ResetGame();
  ASSERT_TRUE(g.Fetched());
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_TRUE(g.NoContentShown(*g.missions));

  // The next day it is taken again.
  const std::filesystem::path data = g.harness->DataDir();
  g.harness->Shutdown();
  GoalsGame next;
  next.Boot(Base(), kDay2, data);
  ASSERT_TRUE(next.Fetched());
  EXPECT_EQ(Modules::dataMissionsUse, mission);
  EXPECT_EQ(Modules::totalCoin, coins + 1200);
}

TEST_F(GoalsEndToEnd, ChallengeLettersCountOnlyInOrderAndTheWordPaysKeys) {
  AddGoal("challenge", "E2E;Run;RUN;1;3,6");
  GoalsGame g;
  g.Boot(Base(), kDay1);
  ASSERT_TRUE(g.Fetched());
  ASSERT_EQ(Modules::dataChallengeUse, "E2E;Run;RUN;1;3,6");
  const int keys = Modules::totalKey;
  StartRun(g);

  // A U taken before the R is not the letter expected now.
  auto* hero = game::Modules::mainCharacter->GetComponent<game::HeroController>();
  game::ItemInformation* first = nullptr;
  for (int frame = 0; frame < 60 * 60 && !first; ++frame) {
    g.Play();
    auto placed = Placed(g, game::TypeItems::challenge);
    if (!placed.empty()) first = placed.front();
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->valueText, "R");
  EXPECT_EQ(first->indexText, 0);
  hero->valueChallenge = "U";
  hero->indexChallenge = 1;
  g.HeroPowerUps()->RunFunctionItem(game::TypeItems::challenge, 0, false);
  EXPECT_TRUE(Modules::listTextColect.empty());

  // R, then U: the strip shows the collected letters in yellow.
  Take(g, game::TypeItems::challenge, [] { return Modules::listTextColect.size() >= 2; });
  ASSERT_EQ(Modules::listTextColect, (std::vector<std::string>{"R", "U"}));
  engine::GameObject* content = Modules::panelChallenge->Find("Content");
  ASSERT_GE(content->ChildCount(), 3u);
  const auto letter = [&](size_t i) { return content->GetChild(i)->GetComponent<engine::ui::Text>(); };
  EXPECT_EQ(letter(0)->GetText(), "R");
  EXPECT_EQ(letter(2)->GetText(), "N");
  EXPECT_GT(letter(1)->GetColor().g, 0.9f);  // yellow
  EXPECT_LT(letter(2)->GetColor().r, 0.1f);  // still dark

  Take(g, game::TypeItems::challenge, [] { return Modules::dataChallengeUse.empty(); });
  ASSERT_TRUE(Modules::dataChallengeUse.empty());
  EXPECT_GE(Modules::totalKey, keys + 3);
  EXPECT_LE(Modules::totalKey, keys + 5);
  EXPECT_EQ(Modules::dataChallengeOld, "E2E;Run;RUN;1;3,6");
}

}  // namespace
}  // namespace plimbury_test
