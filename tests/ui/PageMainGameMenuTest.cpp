// The main page's menu, its page switch, the start of a run and the relabelling, on the booted game.
#include <gtest/gtest.h>

#include "state/AllLanguages.h"
#include "ui/MainPageFixture.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

// A page controller that only notes that it was started.
class StartCounter : public engine::Component {
  ENGINE_COMPONENT(StartCounter)
 public:
  int starts = 0;
  void CallStart() { ++starts; }
  // Binding the name lets the page reach this counter by message, just as it would reach a real
  // controller.
  static void BindMethods(engine::MethodTable& t) { t.Bind<&StartCounter::CallStart>("CallStart"); }
};

class MainPageMenu : public MainPageFixture {
 protected:
  void SetUp() override { Boot(); }
};

TEST_F(MainPageMenu, ButtonsShowOnlyForPagesThatExistAndSwitchPages) {
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_TRUE(page->containUIMenu->ActiveSelf());
  EXPECT_FALSE(page->containUIPlay->ActiveSelf());

  // The counter goes on the page's MainCamera, the object that is told to start when the page is
  // opened.
  auto* results = page->containAchievement->Find("MainCamera")->AddComponent<StartCounter>();
  // The component was added after the boot, so the buttons have to be worked out again before the
  // one for this page can be relied on.
  page->UpdateMenuButtons();
  ASSERT_TRUE(page->buttonTopRun->ActiveSelf());
  TapWidget(page->buttonTopRun.Get());
  EXPECT_EQ(results->starts, 1);
  EXPECT_TRUE(page->containAchievement->ActiveSelf());
  EXPECT_FALSE(page->containMainGame->ActiveSelf());
  // The status must stay at menu because the tap on the button also lands on the screen, where a
  // tap elsewhere starts a run.
  EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "opening a page starts no run";

  page->ResetGame();  // the page's Home button
  harness->StepFrames(2);
  EXPECT_TRUE(page->containMainGame->ActiveSelf());
  EXPECT_FALSE(page->containAchievement->ActiveSelf());
}

TEST_F(MainPageMenu, TapToPlayRunsTheIntroThenPlay) {
  ASSERT_EQ(Modules::gameGuide, "YES");  // a fresh install starts with the tutorial
  input->Tap(Width() * 0.5f, Height() * 0.5f);
  // Catches the short stage between menu and play, in which neither the menu nor the run display
  // is shown.
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::start; }, 2));
  EXPECT_FALSE(page->containUIMenu->ActiveSelf());
  EXPECT_FALSE(page->containUIPlay->ActiveSelf()) << "the run display waits for the intro";
  input->Tap(Width() * 0.5f, Height() * 0.5f);  // a second tap starts nothing more
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5));
  // Two taps were made, so a count of 1 shows that the one during the intro was ignored.
  EXPECT_EQ(game::Stats().runs, 1);
  EXPECT_TRUE(page->containUIPlay->ActiveSelf());
  // Checked first because the following lines reach through this reference.
  ASSERT_TRUE(Modules::panelGameGuide);
  EXPECT_TRUE(Modules::panelGameGuide->ActiveSelf());
  EXPECT_EQ(Modules::panelGameGuide->Find("TextGuide")->GetComponent<engine::ui::Text>()->GetText(),
            game::AllLanguages::playSwipeLeft[0]);
  EXPECT_EQ(Modules::distanceEnemy, 2);

  // Going home in the middle of a run has to undo both halves of the switch: the status and the
  // two displays.
  page->ResetGame();
  harness->StepFrames(2);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_TRUE(page->containUIMenu->ActiveSelf());
  EXPECT_FALSE(page->containUIPlay->ActiveSelf());
}

TEST_F(MainPageMenu, RelabelsInTheChosenLanguage) {
  EXPECT_EQ(page->textTapToPlay->GetText(), game::AllLanguages::menuTapToPlay[0]);
  // Changing the index alone rewrites no label; the texts follow only when ChangeAllLanguage runs.
  Modules::indexLanguage = game::kLangFrench;
  page->ChangeAllLanguage();
  EXPECT_EQ(page->textTapToPlay->GetText(), game::AllLanguages::menuTapToPlay[game::kLangFrench]);
  EXPECT_EQ(page->textButShop->GetText(), game::AllLanguages::menuShop[game::kLangFrench]);
  EXPECT_EQ(page->textNoteGetFree->GetText(), game::AllLanguages::menuGetFree[game::kLangFrench]);
}

}  // namespace
}  // namespace plimbury_test
