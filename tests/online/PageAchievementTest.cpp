// The results page on the booted game: what it shows from a menu and after a run, the double-coins
// reward, and the ways out (play, home, the back key), with its scheduled steps ending as it closes.
#include <gtest/gtest.h>

#include <functional>

#include "online/PageAchievementFixture.h"
#include "runner/hero/HeroController.h"
#include "state/AllLanguages.h"
#include "state/SaveLoadData.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

class PageAchievementPage : public PageAchievementFixture {
 protected:
  void SetUp() override {
    PageAchievementFixture::SetUp();
    Boot();
  }

  // The end of a run as the crash leaves it: the phase is over and the run's values are set.
  void EndRun(float score, int coins) {
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = score;
    Modules::coinPlayer = coins;
    Modules::HandleGameOver();
    Frames(90);  // the count-up runs to its end
  }

  engine::ui::Graphic* DoubleCoinFace() const { return page->doubleCoin->TargetGraphic(); }
};

TEST_F(PageAchievementPage, FromTheMenuShowsTheBestScoreAndWalletAndTheOfferIsNotLive) {
  Modules::totalScore = 1234.5f;
  Modules::totalCoin = 567;
  Modules::totalKey = 8;
  main->UpdateMenuButtons();
  ASSERT_TRUE(main->buttonTopRun->ActiveSelf()) << "the ranking button shows once the page is built";
  main->ButtonRankingClick();
  Frames(90);

  ASSERT_TRUE(PageShown());
  EXPECT_FALSE(main->containMainGame->ActiveSelf());
  EXPECT_EQ(TextOf(page->textHighScore), "1234") << "halves go to the even neighbour";
  EXPECT_EQ(TextOf(page->textHighCoin), "567");
  EXPECT_EQ(TextOf(page->textCoin), "567");
  EXPECT_EQ(TextOf(page->textKey), "8");
  EXPECT_EQ(TextOf(page->fbScore), "1234");
  EXPECT_FALSE(page->doubleCoin->Interactable());
  EXPECT_TRUE(SameColor(DoubleCoinFace()->GetColor(), page->colorBlinkCoinA));
  EXPECT_TRUE(SameColor(page->textDoubleCoin->GetColor(), page->colorBlinkTextA));
  EXPECT_FALSE(page->IsInvoking("BlinkDoubleCoin"));

  // The chosen hero idles on the stage as a display copy.
  ASSERT_TRUE(page->mainCharacter);
  auto* hero = page->mainCharacter->GetComponent<game::HeroController>();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->IsShowMenu());
  EXPECT_TRUE(page->mainCharacter->IsDescendantOf(page->Owner()));
  EXPECT_TRUE(page->buttonTopFriend->ActiveSelf()) << "the friends tab shows";
  EXPECT_TRUE(page->panelFBLogin->ActiveSelf()) << "logged out, it offers the login";
  EXPECT_TRUE(page->buttonShop->ActiveSelf()) << "the shop page is built, so its button shows";
}

TEST_F(PageAchievementPage, AfterARunShowsTheRunAndTheStunnedHero) {
  Modules::totalScore = 5000;
  Modules::totalCoin = 100;
  EndRun(321.4f, 120);

  ASSERT_TRUE(PageShown());
  EXPECT_EQ(TextOf(page->textHighScore), "321");
  EXPECT_EQ(TextOf(page->textHighCoin), "120");
  EXPECT_EQ(TextOf(page->textCoin), "220") << "the run's coins are already in the wallet";
  EXPECT_FALSE(Modules::showScorePlay);
  ASSERT_TRUE(page->mainCharacter);
  EXPECT_EQ(page->mainCharacter->Name(), "ModelIdleStun");
  // The game's own adverts stand behind the offer: it can be pressed, and blinks.
  EXPECT_TRUE(page->doubleCoin->Interactable());
  EXPECT_TRUE(page->IsInvoking("BlinkDoubleCoin"));
}

TEST_F(PageAchievementPage, AWatchedVideoDoublesTheRunsCoinsOnceAndAnUnfinishedOneNothing) {
  std::function<void(bool)> pendingResult;
  page->requestRewardBasedVideo = [&](bool autoShow, std::function<void(bool)> done) {
    EXPECT_TRUE(autoShow);
    pendingResult = std::move(done);
  };
  Modules::totalScore = 5000;
  Modules::totalCoin = 100;
  EndRun(300, 120);
  ASSERT_TRUE(page->doubleCoin->Interactable());
  EXPECT_TRUE(page->IsInvoking("BlinkDoubleCoin"));
  const bool startedOnB = SameColor(DoubleCoinFace()->GetColor(), page->colorBlinkCoinB);
  harness->StepSeconds(0.55f);
  EXPECT_NE(SameColor(DoubleCoinFace()->GetColor(), page->colorBlinkCoinB), startedOnB) << "the button blinks";

  // Closed early: nothing changes. While the video answers, a second tap starts nothing.
  ASSERT_TRUE(page->doubleCoin->Click());
  ASSERT_TRUE(pendingResult);
  EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
  EXPECT_FALSE(page->doubleCoin->Click());
  pendingResult(false);
  EXPECT_EQ(Modules::totalCoin, 220);
  EXPECT_TRUE(page->doubleCoin->Interactable());

  // Watched to the end: 120 more, saved, the count runs to 240 and the offer is spent.
  ASSERT_TRUE(page->doubleCoin->Click());
  pendingResult(true);
  Frames(60);
  EXPECT_EQ(Modules::totalCoin, 340);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), "340");
  EXPECT_EQ(TextOf(page->textCoin), "340");
  EXPECT_EQ(TextOf(page->textHighCoin), "240");
  EXPECT_FALSE(page->doubleCoin->Interactable());
  EXPECT_FALSE(page->IsInvoking("BlinkDoubleCoin"));
  EXPECT_TRUE(SameColor(DoubleCoinFace()->GetColor(), page->colorBlinkCoinA));
  EXPECT_FALSE(page->doubleCoin->Click());
  pendingResult(true);
  EXPECT_EQ(Modules::totalCoin, 340) << "a second reward notice pays nothing";
}

TEST_F(PageAchievementPage, AVideoWatchedAfterThePageWasLeftIsStillPaidOnce) {
  std::function<void(bool)> pendingResult;
  page->requestRewardBasedVideo = [&](bool, std::function<void(bool)> done) { pendingResult = std::move(done); };
  Modules::totalScore = 5000;
  Modules::totalCoin = 100;
  EndRun(300, 120);
  ASSERT_TRUE(page->doubleCoin->Click());
  page->ButtonGoHomeClick();
  Frames(3);
  ASSERT_FALSE(PageShown());
  pendingResult(true);
  pendingResult(true);
  EXPECT_EQ(Modules::totalCoin, 340);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), "340");
}

TEST_F(PageAchievementPage, HomeAndTheBackKeyGoToTheMenuAndEndThePagesSteps) {
  canned.Set(canned.post, "Error");  // the boards wait for an acknowledgement that never comes
  main->ButtonRankingClick();
  Frames(10);
  ASSERT_TRUE(PageShown());
  EXPECT_TRUE(page->IsInvoking("PostScoreWorld"));

  page->ButtonGoHomeClick();
  Frames(3);
  EXPECT_FALSE(PageShown());
  EXPECT_TRUE(main->containMainGame->ActiveSelf());
  EXPECT_TRUE(main->containUIMenu->ActiveSelf());
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FALSE(page->IsInvoking()) << "a page that is switched off runs nothing";

  // The back key is the home button.
  main->ButtonRankingClick();
  Frames(3);
  ASSERT_TRUE(PageShown());
  input->InjectKey(engine::input::Key::Escape, true);
  Frames(1);
  input->InjectKey(engine::input::Key::Escape, false);
  Frames(3);
  EXPECT_FALSE(PageShown());
  EXPECT_TRUE(main->containUIMenu->ActiveSelf());
  EXPECT_FALSE(page->IsInvoking());
}

TEST_F(PageAchievementPage, PlayStartsARunFromTheMenuAndAfterARun) {
  main->ButtonRankingClick();
  Frames(3);
  page->ButtonPlayClick();
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5));
  EXPECT_FALSE(PageShown());
  EXPECT_FALSE(Modules::autoTapPlay);

  Modules::totalScore = 99999;
  EndRun(50, 3);
  ASSERT_TRUE(PageShown());
  page->ButtonPlayClick();
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == StatusGame::play; }, 5));
  EXPECT_FALSE(PageShown());
  EXPECT_EQ(Modules::coinPlayer, 0) << "the run after the results starts from a reset";
  EXPECT_FALSE(page->IsInvoking());
}

}  // namespace
}  // namespace plimbury_test
