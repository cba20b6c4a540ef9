// The shop through its buttons: the upgrade ladder and its refusals, the single-use limits, the
// chest box's trip through the mystery-box page, the fold-out rows, the ways out and the labels.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "platform/core/Engine.h"
#include "state/AllLanguages.h"

namespace plimbury_test {
namespace {

using game::Modules;

class ShopPageTest : public ShopFixture {};

// Buys level after level with exactly enough coins, then tries both refusals at the top, and last
// relaunches to see what reached the save.
TEST_F(ShopPageTest, TenJetpackLevelsCostTheLadderAndTheTopLevelRefusesUntilTheNoteGoes) {
  // The sum of the ten prices, 500 * (2^10 - 1) = 511500, so the tenth purchase leaves 0.
  Modules::totalCoin = 511500;
  OpenShopFromMenu();
  ShowUpgrades();
  ASSERT_TRUE(Row(true, 0)->ActiveInHierarchy());
  EXPECT_FALSE(Shown(true, 0, "AllElements/TextNote")) << "the note hides until there is something to say";

  int coins = 511500;
  const int ladder[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000};
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    // Price and fill are read before the purchase: at level 3 the row asks 4000 and the bar stands
    // at 0.3.
    EXPECT_EQ(UpgradeCost(0), std::to_string(ladder[level]));
    EXPECT_FLOAT_EQ(UpgradeFill(0), level / 10.0f);
    Buy(true, 0);
    coins -= ladder[level];
    EXPECT_EQ(Modules::levelUpgradeRocket, level + 1);
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(shop->textCoin->GetText(), std::to_string(coins));
    EXPECT_EQ(Saved("SaveCoin"), std::to_string(coins)) << "the wallet is saved at each purchase";
  }
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_FLOAT_EQ(UpgradeFill(0), 1);
  // Level 10 has no next price, so the row goes on showing the tenth.
  EXPECT_EQ(UpgradeCost(0), "256000");
  EXPECT_EQ(Modules::levelUpgradeSkis + Modules::levelUpgradeMagnet, 0) << "only the jetpack row sold";

  // At the top: with the price in hand it is the level that refuses, below it the coins.
  struct Refusal {
    int coins;
    const char* note;
  };
  // The coins are checked before the level, against the 256000 still shown. With exactly that sum
  // the level is what refuses; one coin less and the coins are named, though the level is at its
  // top in both cases.
  for (const Refusal& refusal : {Refusal{256000, "Maximum level"}, Refusal{255999, "Not enough coin"}}) {
    SCOPED_TRACE(refusal.note);
    Modules::totalCoin = refusal.coins;
    Buy(true, 0);
    EXPECT_EQ(UpgradeNote(0), refusal.note);
    EXPECT_TRUE(Shown(true, 0, "AllElements/TextNote"));
    EXPECT_FALSE(Shown(true, 0, "AllElements/ProgressBox")) << "the note takes the bar's place";
    EXPECT_EQ(Modules::totalCoin, refusal.coins);
    EXPECT_EQ(Modules::levelUpgradeRocket, 10);
    // Together with the next wait this makes 1.05 seconds, which brackets the note's one second
    // from both sides.
    harness->StepSeconds(0.9f);
    EXPECT_TRUE(Shown(true, 0, "AllElements/TextNote")) << "the note stays a whole second";
    harness->StepSeconds(0.15f);
    EXPECT_FALSE(Shown(true, 0, "AllElements/TextNote"));
    EXPECT_TRUE(Shown(true, 0, "AllElements/ProgressBox"));
  }

  // Modules holds 255999 coins at this point, while the store holds the 0 from the tenth purchase.
  // The relaunch tells the two apart.
  Relaunch();
  EXPECT_EQ(Modules::levelUpgradeRocket, 10);
  EXPECT_EQ(Modules::totalCoin, 0) << "the refusals saved nothing: the wallet is what the last purchase left";
  OpenShopFromMenu();
  ShowUpgrades();
  EXPECT_FLOAT_EQ(UpgradeFill(0), 1);
  EXPECT_EQ(UpgradeCost(0), "256000");
  EXPECT_EQ(UpgradeCost(2), "500") << "the magnet row still starts at the first level";
}

TEST_F(ShopPageTest, EachUpgradeRowRaisesItsOwnLevel) {
  // One first level for each of the six rows, with nothing left over.
  Modules::totalCoin = 6 * 500;
  OpenShopFromMenu();
  ShowUpgrades();
  // The order is the rows' item codes, so levels[code] is the counter that row must raise. The
  // counters are static, which keeps these pointers good across the relaunch below.
  const int* levels[] = {&Modules::levelUpgradeRocket, &Modules::levelUpgradePower, &Modules::levelUpgradeMagnet,
                         &Modules::levelUpgradeXPoint, &Modules::levelUpgradeCable, &Modules::levelUpgradeSkis};
  for (int code = 0; code < 6; ++code) {
    SCOPED_TRACE(code);
    Buy(true, code);
    // All six are checked after each purchase: after code 2, levels 0 to 2 are 1 and levels 3 to 5
    // still 0. A row wired to another's counter fails here.
    for (int other = 0; other < 6; ++other) EXPECT_EQ(*levels[other], other <= code ? 1 : 0);
    EXPECT_EQ(UpgradeCost(code), "1000");
  }
  EXPECT_EQ(Modules::totalCoin, 0);
  Relaunch();
  for (const int* level : levels) EXPECT_EQ(*level, 1);
}

// Each round fills one item to its limit, then tries the limit refusal, the coin refusal and a
// purchase with the last coins, and goes back to the menu for the next item.
TEST_F(ShopPageTest, SingleUseItemsStopAtTheirLimitsAndTheNoteShowsTheTotalAgain) {
  struct Case {
    // stock points at the live counter in Modules, limit is the highest count that can be owned,
    // and key is the entry the count is saved under.
    int code;
    int* stock;
    int start, limit, price;
    const char* key;
  };
  const Case cases[] = {{4, &Modules::totalHeadStart, 0, 10, game::kPriceHeadStart, "SaveHeadStart"},
                        {5, &Modules::totalScoreBooster, 0, 7, game::kPriceScoreBooster, "SaveScoreBooster"},
                        {2, &Modules::totalSkis, 9997, 9999, game::kPriceHoverboard, "SaveSkis"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    *c.stock = c.start;
    // Exactly the price of every purchase up to the limit, and one more price for the refusal.
    Modules::totalCoin = (c.limit - c.start + 1) * c.price;
    // The stock is set before the shop opens, because the total line checked next is the one
    // written on opening.
    OpenShopFromMenu();
    EXPECT_EQ(ItemCost(c.code), std::to_string(c.price));
    EXPECT_EQ(ItemTotal(c.code), "Total: " + std::to_string(c.start));
    for (int count = c.start + 1; count <= c.limit; ++count) {
      Buy(false, c.code);
      ASSERT_EQ(*c.stock, count);
      EXPECT_EQ(ItemTotal(c.code), "Total: " + std::to_string(count));
      EXPECT_EQ(Saved(c.key), std::to_string(count));
    }
    // For the skis, three prices were in hand and the purchases to 9998 and 9999 took two. The
    // price left over means the next refusal comes from the limit and not from the coins.
    EXPECT_EQ(Modules::totalCoin, c.price);
    Buy(false, c.code);
    EXPECT_EQ(ItemTotal(c.code), "Maximum number");
    EXPECT_EQ(*c.stock, c.limit);
    EXPECT_EQ(Modules::totalCoin, c.price) << "a refusal charges nothing";
    harness->StepSeconds(1.05f);
    EXPECT_EQ(ItemTotal(c.code), "Total: " + std::to_string(c.limit));

    // Too few coins is said first, whatever the stock.
    *c.stock = c.start;
    Modules::totalCoin = c.price - 1;
    Buy(false, c.code);
    EXPECT_EQ(ItemTotal(c.code), "Not enough coin");
    EXPECT_EQ(*c.stock, c.start);
    harness->StepSeconds(1.05f);
    // The line last showed the limit as its total; now it must show the start value, so it is
    // built from the counter when the note goes.
    EXPECT_EQ(ItemTotal(c.code), "Total: " + std::to_string(c.start));

    // The last price in hand buys and leaves nothing.
    Modules::totalCoin = c.price;
    Buy(false, c.code);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(*c.stock, c.start + 1);
    // The next round opens the shop from the menu, so this one has to end there.
    ClickPath(Canvas() + "/BottomButtons/ButtonGoHome");
    ASSERT_EQ(ShownPage(), game::kPageMainGame);
  }
}

TEST_F(ShopPageTest, AChestBoxIsOpenedAtOnceAndTheBoxPageLeadsBackToTheShop) {
  Modules::totalCoin = game::kPriceChestBox;
  OpenShopFromMenu();
  EXPECT_EQ(ItemTotal(3), "Use right after purchase");
  Buy(false, 3);
  EXPECT_EQ(Modules::totalCoin, 0) << "the chest is paid before its prize";
  EXPECT_EQ(Saved("SaveCoin"), "0");
  ASSERT_EQ(ShownPage(), game::kPageOpenBox);
  // The purchase points the box page back at the shop. The last check of this test sees the value
  // return to the results page once the box is done.
  EXPECT_EQ(Modules::nextPageOpenBox, game::kNextPageShop);
  EXPECT_EQ(BoxesLeftShown(), "0");
  EXPECT_EQ(boxes->textStatus->GetText(), "Tap to open!");

  // Times from this tap: at 0.4 seconds no prize yet, at 0.55 the prize is out but a tap is
  // ignored, at 1.05 a tap leaves the page.
  TapBoxes();
  harness->StepSeconds(0.4f);
  EXPECT_FALSE(boxes->openDone) << "the prize shows half a second after the tap";
  harness->StepSeconds(0.15f);
  EXPECT_TRUE(boxes->openDone);
  TapBoxes();
  EXPECT_EQ(ShownPage(), game::kPageOpenBox) << "taps in the first second are not taken";
  harness->StepSeconds(0.5f);
  TapBoxes();
  ASSERT_EQ(ShownPage(), game::kPageShopItem);
  EXPECT_EQ(Modules::totalMysteryBox, 0);
  // The prize may itself be coins, so the header is compared with the wallet and not with 0.
  EXPECT_EQ(shop->textCoin->GetText(), std::to_string(Modules::totalCoin)) << "the shop shows what the prize paid";
  EXPECT_EQ(Modules::nextPageOpenBox, game::kNextPageResults);
}

TEST_F(ShopPageTest, ARowFoldsOutInTenStepsClosesTheOtherAndTheListKeepsItsSpring) {
  OpenShopFromMenu();
  engine::ui::ScrollRect* list =
      harness->FindComponent<engine::ui::ScrollRect>(Canvas() + "/PanelBuyItem/ScrollList");
  ASSERT_NE(list, nullptr);
  // Read before any row moves, since a moving row sets the elasticity to 0.
  const float elasticity = list->Elasticity(), deceleration = list->DecelerationRate();
  ASSERT_GT(elasticity, 0);
  // Folding advances with the fixed time step, so waits are counted in those steps and not in
  // frames. The 1e-4 taken off keeps rounding in the summed time from costing an extra step.
  auto stepPhysics = [&](int steps) {
    const double until = harness->Engine().Time().fixedTime + steps * harness->Engine().Time().fixedDeltaTime - 1e-4;
    harness->StepUntil([&] { return harness->Engine().Time().fixedTime >= until; }, 5);
  };

  Click(Part(false, 2, "AllElements/ButDown"));
  game::ButtonDownItem* first = Fold(false, 2);
  EXPECT_TRUE(first->mesRun);
  EXPECT_EQ(list->Elasticity(), 0) << "the list holds still while a row moves";
  // Another row pressed while the first one moves: it opens too, and closes nothing that moves.
  Click(Part(false, 4, "AllElements/ButDown"));
  game::ButtonDownItem* second = Fold(false, 4);
  EXPECT_TRUE(second->mesRun);
  // Presses on a moving row are ignored.
  Click(Part(false, 2, "AllElements/ButDown"));
  // A fold takes ten steps, so twelve finish it with two to spare. The first row ending open shows
  // that the press during its move did not turn it back.
  stepPhysics(12);
  EXPECT_TRUE(first->statusOpen);
  EXPECT_TRUE(second->statusOpen);
  EXPECT_FLOAT_EQ(RowHeight(false, 2), 160);
  EXPECT_FLOAT_EQ(RowHeight(false, 4), 160);
  // The second row began to move when the elasticity was already 0. Had it kept that 0 as the
  // value to put back, the list would end without its spring.
  EXPECT_FLOAT_EQ(list->Elasticity(), elasticity) << "two rows moving at once leave the list its spring";
  EXPECT_FLOAT_EQ(list->DecelerationRate(), deceleration);

  // Opening a third closes the open ones.
  Click(Part(false, 5, "AllElements/ButDown"));
  // Five of ten steps, so the height must lie strictly between 80 and 160; the seven below
  // complete the usual twelve.
  stepPhysics(5);
  EXPECT_GT(RowHeight(false, 5), 80);
  EXPECT_LT(RowHeight(false, 5), 160) << "the fold takes its steps";
  stepPhysics(7);
  EXPECT_TRUE(Fold(false, 5)->statusOpen);
  EXPECT_FALSE(first->statusOpen);
  EXPECT_FALSE(second->statusOpen);
  EXPECT_FLOAT_EQ(RowHeight(false, 2), 80);
  EXPECT_FLOAT_EQ(RowHeight(false, 4), 80);

  // A second press folds it back.
  Click(Part(false, 5, "AllElements/ButDown"));
  stepPhysics(12);
  EXPECT_FALSE(Fold(false, 5)->statusOpen);
  EXPECT_FLOAT_EQ(RowHeight(false, 5), 80);
  EXPECT_FLOAT_EQ(list->Elasticity(), elasticity);
}

TEST_F(ShopPageTest, PlayHomeResultsAndTheBackKeyLeaveTheShop) {
  OpenShopFromMenu();
  ClickPath(Canvas() + "/BottomButtons/ButtonRank");
  ASSERT_EQ(ShownPage(), game::kPageAchievement);
  // The results page's own shop button comes back here.
  ClickPath(std::string(game::kPageAchievement) + "/MainCamera/CanvasResults/BottomButtons/ButtonShop");
  ASSERT_EQ(ShownPage(), game::kPageShopItem);

  harness->StepFrames(1);
  PressBack();
  ASSERT_EQ(ShownPage(), game::kPageMainGame);
  // Going back shows the same page as the play button does, so the game status is what tells them
  // apart: here no run starts.
  EXPECT_EQ(Modules::statusGame, game::StatusGame::menu);

  OpenShopFromMenu();
  ClickPath(Canvas() + "/BottomButtons/ButtonPlay");
  ASSERT_EQ(ShownPage(), game::kPageMainGame);
  // The run does not start in the frame of the click, so up to ten seconds are allowed for it.
  EXPECT_TRUE(harness->StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10))
      << "play from the shop starts a run at once";
}

TEST_F(ShopPageTest, TheHeaderCountsUpTheBestScoreAndThePageSpeaksTheChosenLanguage) {
  Modules::totalScore = 4321;
  Modules::totalKey = 7;
  Modules::totalCoin = 1234;
  // Score, keys, coins and language are all set before the shop opens, because opening is when the
  // page fills in its texts.
  Modules::indexLanguage = game::kLangArabic;
  OpenShopFromMenu();
  EXPECT_EQ(shop->textCoin->GetText(), "1234");
  EXPECT_EQ(shop->textKey->GetText(), "7");
  // Read one frame after the click, while the count is still on its way; half a second later it
  // must have arrived.
  EXPECT_NE(shop->textHighScore->GetText(), "4321") << "the best score counts up";
  harness->StepSeconds(0.5f);
  EXPECT_EQ(shop->textHighScore->GetText(), "4321");

  using game::AllLanguages;
  const int ar = game::kLangArabic;
  EXPECT_EQ(shop->textUpgradeA->GetText(), AllLanguages::shopUpgrades[ar]);
  EXPECT_EQ(shop->textBuyItemB->GetText(), AllLanguages::shopBuyItem[ar]);
  EXPECT_EQ(shop->textPlay->GetText(), AllLanguages::menuPlay[ar]);
  EXPECT_EQ(shop->textChestBoxNote->GetText(), AllLanguages::shopDetailChestbox[ar]);
  // The note is put together from a shared phrase and the item's name with a space between, so
  // both parts have to be in the chosen language.
  EXPECT_EQ(shop->textMagnetNote->GetText(),
            std::string(AllLanguages::shopDetailUpgrades[ar]) + " " + AllLanguages::shopCoinMagnet[ar]);
  EXPECT_EQ(ItemTotal(4), std::string(AllLanguages::shopTotal[ar]) + " " + std::to_string(Modules::totalHeadStart));
  for (const auto& buy : shop->textBuy) EXPECT_EQ(buy->GetText(), AllLanguages::shopButtonBuy[ar]);
  // The loop above would pass on an empty list, so the number of buy labels is checked as well.
  EXPECT_EQ(shop->textBuy.size(), 10u);
}

}  // namespace
}  // namespace plimbury_test
