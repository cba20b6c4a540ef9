// The character page through its buttons: refusals, purchases and free choices of characters and
// boards and what survives a restart, the board preview, the rows filling a step at a time, the
// ways out and the menu rebuilt around a new choice.
#include <gtest/gtest.h>

#include <string>

#include "HeroPageFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "state/AllLanguages.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using game::Modules;

class ConstructHeroPageTest : public HeroPageFixture {};

TEST_F(ConstructHeroPageTest, ShortCoinsShowNotEnoughInRedForASecondAndClicksMeanwhileDoNothing) {
  AddHero("901", 5000);
  Modules::totalCoin = 4999;
  OpenHeroPageFromMenu();
  Preview(false, "901");
  EXPECT_EQ(Price(false), "5000");
  const engine::Color normal = page->textValueHero->GetColor();
  auto* face = page->textValueHero->Owner().Parent()->GetComponent<engine::ui::Image>();
  const engine::Color normalFace = face->GetColor();

  PressPrice(false);
  EXPECT_EQ(Price(false), "NOT ENOUGH");
  EXPECT_EQ(page->textValueHero->GetColor(), page->colorError);
  EXPECT_NE(face->GetColor(), normalFace) << "the button darkens so the red words read";
  EXPECT_EQ(Modules::totalCoin, 4999);
  // Within the second even enough coins buy nothing: the button is not listening.
  harness->StepSeconds(0.5f);
  Modules::totalCoin = 5000;
  PressPrice(false);
  EXPECT_EQ(Modules::totalCoin, 5000);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_NE(Modules::statusGame, game::StatusGame::over) << "a refusal changes nothing to rebuild";
  harness->StepSeconds(0.4f);
  EXPECT_EQ(Price(false), "NOT ENOUGH") << "the refusal stays its whole second";

  harness->StepSeconds(0.15f);
  EXPECT_EQ(Price(false), "5000");
  EXPECT_EQ(page->textValueHero->GetColor(), normal);
  EXPECT_EQ(face->GetColor(), normalFace);
  PressPrice(false);
  EXPECT_EQ(Modules::totalCoin, 0) << "after the second the button sells again";
}

TEST_F(ConstructHeroPageTest, ExactCoinsBuyCharacterAndBoardWhichStayChosenAfterARestart) {
  // Members of the cast, so they are still there after the restart.
  const float heroCost = HeroCost("004"), skisCost = SkisCost("004");
  ASSERT_GT(heroCost, 0);
  ASSERT_GT(skisCost, 0);
  Modules::totalCoin = static_cast<int>(heroCost + skisCost);
  OpenHeroPageFromMenu();
  Preview(false, "004");
  PressPrice(false);
  EXPECT_EQ(Modules::totalCoin, static_cast<int>(skisCost));
  EXPECT_EQ(Price(false), "SELECTED");
  EXPECT_EQ(page->textCoin->GetText(), std::to_string(static_cast<int>(skisCost)));
  EXPECT_EQ(Modules::codeHeroUse, "004");
  EXPECT_EQ(Modules::statusGame, game::StatusGame::over);

  ShowSkisTab();
  Preview(true, "004");
  EXPECT_EQ(Price(true), std::to_string(static_cast<int>(skisCost)));
  PressPrice(true);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Price(true), "SELECTED");
  EXPECT_EQ(Modules::codeSkisUse, "004");
  EXPECT_EQ(Saved("SaveCoin"), "0");

  Relaunch();
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::codeHeroUse, "004");
  EXPECT_EQ(Modules::codeSkisUse, "004");
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "004"}));
  EXPECT_EQ(Modules::listSkisUnlock.back(), "004");
  OpenHeroPageFromMenu();
  EXPECT_EQ(page->codeHeroChoose, "004") << "the page opens on the character in use";
  EXPECT_EQ(Price(false), "SELECTED");
}

TEST_F(ConstructHeroPageTest, AnOwnedItemIsChosenForNothingAndTheMenuIsRebuiltOnTheWayOut) {
  AddHero("903", 9000);
  Modules::listHeroUnlock.push_back("903");
  Modules::totalCoin = 100;
  OpenHeroPageFromMenu();
  EXPECT_EQ(Price(false), "SELECTED") << "the character in use";
  // The one in use pressed again: still free, still marks the menu for a rebuild.
  PressPrice(false);
  EXPECT_EQ(Modules::totalCoin, 100);
  EXPECT_EQ(Modules::statusGame, game::StatusGame::over);

  Modules::statusGame = game::StatusGame::menu;
  Preview(false, "903");
  EXPECT_EQ(Price(false), "UNLOCKED");
  PressPrice(false);
  EXPECT_EQ(Modules::totalCoin, 100);
  EXPECT_EQ(Price(false), "SELECTED");
  EXPECT_EQ(Modules::codeHeroUse, "903");
  EXPECT_EQ(Modules::statusGame, game::StatusGame::over);
  EXPECT_EQ(Saved("SaveBodyHero"), "903");

  // Home rebuilds the menu: its hero is the new choice.
  ClickPath(HeroCanvas() + "/BottomButtons/ButtonGoHome");
  EXPECT_EQ(ShownPage(), game::kPageMainGame);
  EXPECT_EQ(Modules::statusGame, game::StatusGame::menu);
  ASSERT_TRUE(Modules::mainCharacter);
  EXPECT_EQ(Modules::mainCharacter->GetComponent<game::HeroController>()->idHero, "903");
}

TEST_F(ConstructHeroPageTest, TheBoardTabRidesThePreviewedCharacterAndTheCharactersTabStandsItAgain) {
  AddSkis("904", 100);
  OpenHeroPageFromMenu();
  ASSERT_NE(PreviewHero(), nullptr);
  const std::string idle = PreviewHero()->aniIdleMenu->Name();
  EXPECT_EQ(PreviewClip(), idle);

  ShowSkisTab();
  game::HeroController* riding = PreviewHero();
  ASSERT_NE(riding, nullptr);
  EXPECT_EQ(PreviewClip(), riding->aniRunSkis->Name());
  engine::GameObject* board = riding->Owner().FindDescendant("Skis");
  ASSERT_NE(board, nullptr) << "the previewed board is under the character's feet";
  EXPECT_EQ(board->Layer(), harness->Engine().LayerIndex("RVX-Hero"));
  EXPECT_EQ(riding->mySkis.Get(), Modules::listSkisUse.front().Get());
  for (const auto& hidden : riding->listObjectHide) {
    if (!hidden) continue;
    EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
  }

  // The chosen row's board spins and its badge comes to the front; the others rest at their angle.
  FillRows();
  engine::GameObject* chosen = RowOf(true, Modules::codeSkisUse);
  engine::GameObject* other = RowOf(true, "904");
  ASSERT_TRUE(chosen && other);
  const auto angle = [](engine::GameObject* row) { return row->GetChild(1)->GetTransform().LocalRotation(); };
  const engine::Quaternion chosenBefore = angle(chosen), otherBefore = angle(other);
  harness->StepSeconds(0.5f);
  EXPECT_NE(angle(chosen), chosenBefore);
  EXPECT_EQ(angle(other), otherBefore);
  const int front = harness->Engine().LayerIndex("Default"), back = harness->Engine().LayerIndex("RVX-Night");
  EXPECT_EQ(chosen->GetChild(0)->Layer(), front);
  EXPECT_EQ(other->GetChild(0)->Layer(), back);
  Click(other);
  harness->StepFrames(1);
  EXPECT_EQ(angle(chosen), otherBefore) << "back at the angle every resting board shows";
  EXPECT_EQ(chosen->GetChild(0)->Layer(), back);
  EXPECT_EQ(other->GetChild(0)->Layer(), front);
  EXPECT_EQ(page->codeSkisChoose, "904");
  EXPECT_EQ(Modules::codeSkisUse, "001") << "previewing is not choosing";

  ShowHeroTab();
  harness->StepFrames(1);
  game::HeroController* standing = PreviewHero();
  ASSERT_NE(standing, nullptr);
  EXPECT_EQ(PreviewClip(), idle);
  EXPECT_EQ(standing->Owner().FindDescendant("Skis"), nullptr);
}

TEST_F(ConstructHeroPageTest, RowsFillOneItemAPhysicsStepAndThePreviewIsUsableBefore) {
  // Eight characters: the cast and one more, past the voices.
  AddHero("910", 1000);
  // The character in use is past the end of the page's scroll offsets (made for the cast it was
  // built with): the row is not scrolled, and that is said once however often it fills.
  Modules::listHeroUnlock.push_back("910");
  Modules::codeHeroUse = "910";
  Modules::totalCoin = static_cast<int>(HeroCost("004"));
  LogCapture log;
  engine::Engine& engine = harness->Engine();
  OpenHeroPageFromMenu();
  const double start = engine.Time().fixedTime;
  ASSERT_LT(ShownRows(false), 7) << "the row is still filling as the page opens";
  EXPECT_EQ(page->codeHeroChoose, "910");
  ASSERT_NE(PreviewHero(), nullptr);

  // Buying from the preview does not wait for the row; the character previewed speaks its line.
  page->ButtonHeroClick("004");
  auto* voice = page->Owner().GetComponent<engine::AudioSource>();
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->Clip(), page->audioHero.at(3));
  PressPrice(false);
  EXPECT_EQ(Modules::codeHeroUse, "004");
  EXPECT_EQ(Modules::totalCoin, 0);

  const int total = static_cast<int>(Modules::listHeroUse.size());
  while (page->mesLoadListHero) {
    harness->StepFrames(1);
    const int steps = static_cast<int>((engine.Time().fixedTime - start) / engine.Time().fixedDeltaTime + 0.5);
    ASSERT_LE(ShownRows(false), steps + 1) << "at most one row a physics step";
    ASSERT_LT(steps, 200);
  }
  EXPECT_EQ(ShownRows(false), total);
  EXPECT_EQ(page->indexChooseHero, 3) << "the row marks the character previewed while it filled";
  // The eighth has no voice: it stays quiet, said once however often it is previewed.
  page->ButtonHeroClick("910");
  page->ButtonHeroClick("910");
  EXPECT_EQ(voice->Clip(), page->audioHero.at(3));
  // Filled again on the eighth, past the scroll offsets: the row stays where it is.
  ShowSkisTab();
  ShowHeroTab();
  FillRows();
  EXPECT_EQ(page->indexChooseHero, 7);
  int scrollLines = 0, voiceLines = 0;
  for (const std::string& line : log.Lines(engine::LogLevel::Warning)) {
    scrollLines += line.find("no scroll offset") != std::string::npos ? 1 : 0;
    voiceLines += line.find("no voice") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(scrollLines, 1);
  EXPECT_EQ(voiceLines, 1);

  // Every row shows its own character; the one pressed is the lit one.
  ASSERT_NE(RowOf(false, "004"), nullptr);
  Click(RowOf(false, "004"));
  for (int i = 0; i < total; ++i) {
    engine::GameObject* row = page->contentHero->GetChild(static_cast<size_t>(i));
    auto* click = row->GetComponent<game::ChangeImageClick>();
    EXPECT_EQ(click->IsFront(), click->codeObject == "004") << click->codeObject;
    ASSERT_NE(row->GetChild(1), nullptr);
    EXPECT_EQ(row->GetChild(1)->GetComponent<game::HeroController>()->idHero, click->codeObject);
  }
}

TEST_F(ConstructHeroPageTest, PlayStartsARunAndBackKeyAndRankLeaveThePage) {
  OpenHeroPageFromMenu();
  PressBack();
  EXPECT_EQ(ShownPage(), game::kPageMainGame);

  OpenHeroPageFromMenu();
  ClickPath(HeroCanvas() + "/BottomButtons/ButtonRank");
  EXPECT_EQ(ShownPage(), game::kPageAchievement);

  ClickPath(std::string(game::kPageAchievement) + "/MainCamera/CanvasResults/BottomButtons/ButtonGoHome");
  OpenHeroPageFromMenu();
  ClickPath(HeroCanvas() + "/BottomButtons/ButtonPlay");
  harness->StepSeconds(3);
  EXPECT_EQ(ShownPage(), game::kPageMainGame);
  EXPECT_EQ(Modules::statusGame, game::StatusGame::play);
}

TEST_F(ConstructHeroPageTest, LabelsFollowTheLanguage) {
  Modules::indexLanguage = 1;
  OpenHeroPageFromMenu();
  EXPECT_EQ(page->textCharactersA->GetText(), game::AllLanguages::heroCharacters[1]);
  EXPECT_EQ(page->textHoverboardB->GetText(), game::AllLanguages::heroHoverboard[1]);
  EXPECT_EQ(page->textNoteHero->GetText(), game::AllLanguages::heroInfoHero[0][1]);
  EXPECT_EQ(Price(false), game::AllLanguages::heroSelected[1]);
  ShowSkisTab();
  EXPECT_EQ(page->textNoteSkis->GetText(), game::AllLanguages::heroInfoHoverboard[0][1]);
}

}  // namespace
}  // namespace plimbury_test
