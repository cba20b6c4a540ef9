// The pages between a run and the results: the new-best page, the boxes one after another, and
// where the last box leads (the results after a run, the shop after a bought chest).
#include <gtest/gtest.h>

#include <array>

#include "PagesFixture.h"
#include "platform/core/Engine.h"
#include "runner/hero/HeroController.h"
#include "ui/pages/ItemBonusInformation.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageShopItems.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Runs the booted game from the end of a run, or from a chest bought in the shop, through the
// new-best and mystery-box pages, and checks which page root is left showing and what reached the
// store. A test enters either with EndRun or by switching the page containers by hand and calling
// CallStart on the box page. The helpers work in pairs around an opening: counters are read first,
// OpenBox runs, then the new values are compared with the old ones and with the saved strings.
// Counters live as statics in Modules, so a test sets those it depends on. A second fixture
// repeats the hero's walk at two frame rates.
class PagesAfterRunTest : public PagesFixture {
 protected:
  // Opens the box on show and waits until taps are taken again.
  void OpenBox() {
    // The first tap opens the box. The 1.05 s that follow reach just past the second in which taps
    // are ignored; with a shorter wait the caller's next TapBoxes would have no effect.
    TapBoxes();
    harness->StepSeconds(1.05f);
    ASSERT_TRUE(boxes->openDone);
    ASSERT_TRUE(boxes->allowTap);
  }
  struct Stock {
    const int* value;
    const char* key;
  };
  // Stocks() and ExpectChangesSaved() share this order by index, and both use a fixed size of 5. A
  // new stock needs a row here, a larger array and a term in StockSum().
  static constexpr Stock kStocks[] = {{&Modules::totalCoin, "SaveCoin"},
                                      {&Modules::totalKey, "SaveKey"},
                                      {&Modules::totalSkis, "SaveSkis"},
                                      {&Modules::totalHeadStart, "SaveHeadStart"},
                                      {&Modules::totalScoreBooster, "SaveScoreBooster"}};
  std::array<int, 5> Stocks() const {
    std::array<int, 5> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = *kStocks[i].value;
    return values;
  }
  // Every stock a prize changed is in the store already.
  static void ExpectChangesSaved(const std::array<int, 5>& before) {
    // Counters the prize left alone are passed over, so nothing is asked of their keys in the
    // store.
    for (size_t i = 0; i < before.size(); ++i)
      if (*kStocks[i].value != before[i]) {
        EXPECT_EQ(Saved(kStocks[i].key), std::to_string(*kStocks[i].value));
      }
  }
  long long StockSum() const {
    // Casting the first term makes the whole left-to-right sum 64-bit.
    return static_cast<long long>(Modules::totalCoin) + Modules::totalKey + Modules::totalSkis +
           Modules::totalHeadStart + Modules::totalScoreBooster;
  }
};

TEST_F(PagesAfterRunTest, NewBestWithThreeBoxesShowsTheBestThenEachBoxThenTheResults) {
  EndRun(5000, 3);
  ASSERT_EQ(ShownPage(), game::kPageHighScore);
  ASSERT_NE(highScore->myHero.Get(), nullptr);
  EXPECT_TRUE(highScore->myHero->IsDescendantOf(*Modules::containHighScore));
  harness->StepSeconds(1);
  EXPECT_EQ(highScore->textHighScore->GetText(), "5000");
  EXPECT_EQ(highScore->textTitleHighScore->GetText(), "NEW HIGH SCORE");

  TapPage(game::kPageHighScore, game::kHighScoreCanvas);
  ASSERT_EQ(ShownPage(), game::kPageOpenBox);
  // The number shown includes the box still closed on the page, so three boxes read 3, 2, 1 and
  // never 0 here.
  for (const char* left : {"3", "2", "1"}) {
    SCOPED_TRACE(left);
    EXPECT_EQ(BoxesLeftShown(), left);
    EXPECT_FALSE(boxes->openDone);
    EXPECT_FALSE(boxes->textTitleItem->Owner().ActiveSelf());
    EXPECT_EQ(boxes->textStatus->GetText(), "Tap to open!");
    const long long before = StockSum();
    // Both snapshots have to be taken before OpenBox, which credits the prize.
    const std::array<int, 5> stocks = Stocks();
    OpenBox();
    EXPECT_GT(StockSum(), before) << "every box gives something";
    ExpectChangesSaved(stocks);
    EXPECT_TRUE(boxes->textTitleItem->Owner().ActiveSelf());
    EXPECT_FALSE(boxes->textNoteItem->GetText().empty());
    EXPECT_EQ(boxes->textStatus->GetText(), "Tap to continue");
    EXPECT_EQ(boxes->textCoin->GetText(), std::to_string(Modules::totalCoin));
    EXPECT_EQ(boxes->textKey->GetText(), std::to_string(Modules::totalKey));
    // In the first two turns this tap brings the next closed box; in the third it leaves for the
    // results.
    TapBoxes();
  }
  EXPECT_EQ(Modules::totalMysteryBox, 0);
  EXPECT_EQ(ShownPage(), game::kPageAchievement);
}

TEST_F(PagesAfterRunTest, WithoutABestOneBoxLeadsToTheResultsEvenAfterAChestFromTheShop) {
  Modules::nextPageOpenBox = game::kNextPageShop;  // left from a chest opened in the shop earlier
  // A score of 10 does not reach the high-score page, so the box page comes first. Ending the run
  // must also replace the shop target set above, or the last tap would show the shop.
  EndRun(10, 1);
  ASSERT_EQ(ShownPage(), game::kPageOpenBox);
  EXPECT_EQ(BoxesLeftShown(), "1");
  OpenBox();
  TapBoxes();
  EXPECT_EQ(ShownPage(), game::kPageAchievement);
}

TEST_F(PagesAfterRunTest, TheHighScorePageWithoutBoxesGoesToTheResultsAndShowsNoHeroForAnUnknownCode) {
  // The code matches no hero, so the page has to open without a copy and still let the player
  // leave.
  Modules::codeHeroUse = "no such hero";
  EndRun(5000, 0);
  ASSERT_EQ(ShownPage(), game::kPageHighScore);
  EXPECT_EQ(highScore->myHero.Get(), nullptr);
  PressBack();
  EXPECT_EQ(ShownPage(), game::kPageAchievement);
}

TEST_F(PagesAfterRunTest, AChestFromTheShopOpensOneBoxAndReturnsToTheShop) {
  // The menu root goes off first because ShownPage() returns an empty string when two roots are
  // active.
  Modules::containMainGame->SetActive(false);
  Modules::totalMysteryBox = 0;
  Modules::nextPageOpenBox = game::kNextPageShop;
  Modules::containOpenBox->SetActive(true);
  boxes->CallStart();
  harness->StepFrames(1);
  // A bought chest is not counted in totalMysteryBox, so the page shows 0 and still has one box to
  // open.
  EXPECT_EQ(BoxesLeftShown(), "0");
  OpenBox();
  EXPECT_EQ(Modules::totalMysteryBox, 0) << "the run's counter does not go below zero";
  TapBoxes();
  EXPECT_EQ(ShownPage(), game::kPageShopItem);
  EXPECT_TRUE(harness->Find(game::kPageShopItem)->ActiveInHierarchy());
  EXPECT_EQ(Modules::nextPageOpenBox, game::kNextPageResults) << "the next way in starts from the results";
}

TEST_F(PagesAfterRunTest, AChestWithNoShopBuiltFallsBackToTheMenu) {
  // A scene whose shop page is missing.
  auto* shop = harness->FindComponent<game::PageShopItems>(std::string(game::kPageShopItem) + "/MainCamera");
  ASSERT_NE(shop, nullptr);
  // Just the page component is destroyed. The root object has to stay, since ShownPage() calls
  // ActiveSelf on it, so PageExists must tell a bare root from a built page.
  harness->Engine().Destroy(shop);
  harness->StepFrames(1);
  ASSERT_FALSE(game::PageMainGame::PageExists(harness->Find(game::kPageShopItem)));
  Modules::containMainGame->SetActive(false);
  Modules::totalMysteryBox = 0;
  Modules::nextPageOpenBox = game::kNextPageShop;
  Modules::containOpenBox->SetActive(true);
  boxes->CallStart();
  harness->StepFrames(1);
  OpenBox();
  TapBoxes();
  harness->StepFrames(2);
  EXPECT_EQ(ShownPage(), game::kPageMainGame);
  EXPECT_EQ(Modules::statusGame, game::StatusGame::menu);
}

TEST_F(PagesAfterRunTest, TapsInTheFirstSecondAfterOpeningDoNothingAndTheBackKeyActsAsATap) {
  EndRun(5000, 2);
  ASSERT_EQ(ShownPage(), game::kPageHighScore);
  PressBack();
  ASSERT_EQ(ShownPage(), game::kPageOpenBox);
  EXPECT_FALSE(boxes->openDone) << "the press that left the high-score page does not open the box";
  EXPECT_TRUE(boxes->allowTap);

  PressBack();  // opens, as a tap would
  EXPECT_FALSE(boxes->allowTap);
  EXPECT_NE(boxes->mysteryBoxUse.Get(), nullptr);
  TapBoxes();
  // PressBack stepped two frames and TapBoxes one, 0.05 s together, so this ends about 0.6 s after
  // the opening: past both the 0.4 s and the 0.5 s mark, but inside the first second.
  harness->StepSeconds(0.55f);
  EXPECT_EQ(boxes->mysteryBoxUse.Get(), nullptr) << "the opened box goes 0.4 s after the tap";
  EXPECT_TRUE(boxes->openDone) << "the prize is shown half a second after the tap";
  engine::GameObject* prize = boxes->itemBonus.Get();
  ASSERT_NE(prize, nullptr);
  const long long stocks = StockSum();
  // These two add three frames, which brings the time to about 0.65 s, still too early for a tap
  // to count.
  TapBoxes();
  PressBack();
  EXPECT_EQ(boxes->itemBonus.Get(), prize) << "no second prize within the first second";
  EXPECT_EQ(StockSum(), stocks);
  // Opening the first of the two boxes lowered the counter; the ignored presses must not lower it
  // again.
  EXPECT_EQ(Modules::totalMysteryBox, 1);

  // About 1.1 s after the opening, taps count again.
  harness->StepSeconds(0.45f);
  PressBack();
  EXPECT_EQ(BoxesLeftShown(), "1") << "after the first second the back key brings the next box";
  EXPECT_FALSE(boxes->openDone);
}

TEST_F(PagesAfterRunTest, PrizeAmountsAreRoundedCappedSavedAndTitled) {
  Modules::containMainGame->SetActive(false);
  Modules::containOpenBox->SetActive(true);
  Modules::totalMysteryBox = 0;
  boxes->CallStart();
  // Overwrites the low (x) and high (y) bound of a prize's draw. The list is indexed by the
  // numeric value of PrizeKind.
  auto range = [&](game::PrizeKind kind, engine::Vector2 value) {
    boxes->listItemBonus[static_cast<size_t>(kind)]->GetComponent<game::ItemBonusInformation>()->valueItem = value;
  };

  // A draw of 20 would round to 0 and one of 60 to 100, yet 100 coins are expected each time:
  // small draws are lifted to one full hundred.
  range(game::PrizeKind::coins, {20, 60});
  for (int i = 0; i < 20; ++i) {
    const int before = Modules::totalCoin;
    boxes->ShowPrize(game::PrizeKind::coins);
    ASSERT_EQ(Modules::totalCoin - before, 100);
  }
  EXPECT_EQ(boxes->textTitleItem->GetText(), "100 COIN PACKAGE");
  EXPECT_EQ(Saved("SaveCoin"), std::to_string(Modules::totalCoin));

  // Rounding goes to the nearest hundred, so 240 pays 200 and 260 pays 300. The draw is random; 60
  // tries make it practically certain that both turn up.
  range(game::PrizeKind::coins, {230, 270});
  bool saw200 = false, saw300 = false;
  for (int i = 0; i < 60; ++i) {
    const int before = Modules::totalCoin;
    boxes->ShowPrize(game::PrizeKind::coins);
    const int won = Modules::totalCoin - before;
    ASSERT_TRUE(won == 200 || won == 300) << won;
    (won == 200 ? saw200 : saw300) = true;
  }
  EXPECT_TRUE(saw200 && saw300);

  // Caps in numbers: 9998 + 3 hoverboards stop at 9999, 9 + 2 head starts stop at 10, and 7 score
  // boosters stay at 7. The keys stay below any cap, 5 + 2 = 7.
  struct Case {
    game::PrizeKind kind;
    int amount;
    int* stock;
    int before, after;
    const char* title;
    const char* saveKey;
  } cases[] = {
      {game::PrizeKind::hoverboards, 3, &Modules::totalSkis, 9998, 9999, "3x HOVERBOARD", "SaveSkis"},
      {game::PrizeKind::headStarts, 2, &Modules::totalHeadStart, 9, 10, "2x HEADSTART", "SaveHeadStart"},
      {game::PrizeKind::scoreBoosters, 1, &Modules::totalScoreBooster, 7, 7, "1x SCOREBOOSTER", "SaveScoreBooster"},
      {game::PrizeKind::keys, 2, &Modules::totalKey, 5, 7, "2 KEY PACKAGE", "SaveKey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Equal bounds leave the draw one possible result.
    range(c.kind, {static_cast<float>(c.amount), static_cast<float>(c.amount)});
    *c.stock = c.before;
    boxes->ShowPrize(c.kind);
    EXPECT_EQ(*c.stock, c.after);
    // The title names the amount drawn, not the amount credited: 3x HOVERBOARD although only one
    // was added.
    EXPECT_EQ(boxes->textTitleItem->GetText(), c.title);
    EXPECT_EQ(Saved(c.saveKey), std::to_string(c.after));
  }
}

class HeroWalkTest : public PagesFixture, public ::testing::WithParamInterface<float> {
 protected:
  // The parameter is in frames per second: 30 gives steps of about 33 ms, 144 of about 7 ms. It
  // replaces the base SetUp, so the game is booted once, at this rate.
  void SetUp() override { Boot(1.0f / GetParam()); }
};

TEST_P(HeroWalkTest, TheHeroCopyWalksUpAndStopsExactlyOnItsMark) {
  EndRun(5000, 0);
  ASSERT_EQ(ShownPage(), game::kPageHighScore);
  engine::GameObject* hero = highScore->myHero.Get();
  ASSERT_NE(hero, nullptr);
  const engine::Vector3 target = highScore->pointShowHero;
  const float walk = glm::length(highScore->pointBeginHero - target);
  const double start = harness->Engine().Time().time;
  float distance = glm::length(hero->GetTransform().Position() - target);
  // The loop ends only at a distance of exactly zero, so the walk must land on the mark itself. A
  // hero stopping just short would fail the check that the distance shrinks.
  while (distance > 0) {
    harness->StepFrames(1);
    const float now = glm::length(hero->GetTransform().Position() - target);
    ASSERT_LT(now, distance) << "it keeps walking towards the mark";
    // One frame may cover at most speedMove divided by the frame rate; the 1.001 leaves room for
    // float rounding.
    ASSERT_LE(distance - now, highScore->speedMove / GetParam() * 1.001f) << "never faster than its speed";
    distance = now;
    // The limit is the ideal walking time plus one second, so a hero that creeps cannot keep the
    // loop running.
    ASSERT_LT(harness->Engine().Time().time - start, walk / highScore->speedMove + 1) << "it arrives";
  }
  harness->StepSeconds(0.5f);
  EXPECT_EQ(hero->GetTransform().Position(), target);

  // Showing the page again leaves one copy, not two.
  highScore->CallStart();
  harness->StepFrames(2);
  int heroes = 0;
  // Copies are counted among the direct children of the page container, by their HeroController.
  for (size_t i = 0; i < Modules::containHighScore->ChildCount(); ++i)
    if (Modules::containHighScore->GetChild(i)->GetComponent<game::HeroController>()) ++heroes;
  EXPECT_EQ(heroes, 1);
}

// The coarse rate tests that a long last step does not carry the hero past the mark, the fine one
// that many short steps still add up to it.
INSTANTIATE_TEST_SUITE_P(FrameRates, HeroWalkTest, ::testing::Values(30.0f, 144.0f));

}  // namespace
}  // namespace plimbury_test
