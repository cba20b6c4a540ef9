// The continue offer after a crash, the buy-keys box and the first-run gift, on the real game.
#include <algorithm>

#include "RunBoxesFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/SaveLoadData.h"
#include "ui/boxes/MessageBuyKeys.h"
#include "ui/boxes/MessageSaveMe.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

// Plays a crashed run through its ways out: paying keys, letting the offer run out, declining it,
// or being sent on to the buy-keys box. Tests set keys, coins or bonusFirst in Modules first, then
// crash the hero, answer the box that opens and compare Modules with the counters in Stats().
// There continues rises when a run is paid for and runEnds when it is over, so a run waiting on a
// box has moved neither.
class SaveMeBoxTest : public RunBoxesFixture {
 protected:
  game::MessageSaveMe* Offer() const { return SaveMeBox()->GetComponent<game::MessageSaveMe>(); }
  std::string PriceShown() const { return Offer()->textKey->GetText(); }
  std::string KeysShown() const { return Offer()->totalTextKey->GetText(); }
  // Asked before and after the decline, so that owning "002" can only come from the gift and not
  // from the fresh save.
  bool OwnsBonusBoard() const {
    return std::find(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002") !=
           Modules::listSkisUnlock.end();
  }
};

TEST_F(SaveMeBoxTest, ContinuesOfOneRunCostOneTwoFourAndTooFewKeysOpenTheBuyKeysBox) {
  // Three keys cover exactly the first two prices: 3 - 1 = 2, then 2 - 2 = 0, which leaves nothing
  // for the third price of 4.
  Modules::totalKey = 3;
  CrashAndWaitForOffer();
  EXPECT_EQ(PriceShown(), "1");
  EXPECT_EQ(KeysShown(), "3");
  TapButton(SaveMeBox(), "ButtonSaveMe");
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the run goes on";
  EXPECT_EQ(Modules::totalKey, 2);

  // A paid offer stays shown while it closes, and CrashAndWaitForOffer waits only for a shown box.
  // Without this second it could take the old offer for the new one.
  harness->StepSeconds(1);
  CrashAndWaitForOffer();
  EXPECT_EQ(PriceShown(), "2");
  TapButton(SaveMeBox(), "ButtonSaveMe");
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(game::Stats().continues, 2);

  harness->StepSeconds(1);
  CrashAndWaitForOffer();
  EXPECT_EQ(PriceShown(), "4");
  EXPECT_EQ(KeysShown(), "0");
  TapButton(SaveMeBox(), "ButtonSaveMe");
  harness->StepSeconds(0.4f);
  ASSERT_TRUE(Shown(BuyKeysBox())) << "too few keys open the buy-keys box";
  EXPECT_FALSE(Shown(SaveMeBox()));
  EXPECT_EQ(page->textNeedKeys->GetText(), "NEED KEYS: 4");
  EXPECT_EQ(page->textTotalKeySave->GetText(), "0");
  // The refused tap is not counted as a continue, and the run stays over but not ended until the
  // buy-keys box is answered.
  EXPECT_EQ(game::Stats().continues, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);

  // Keys found meanwhile: apply pays the 4 and the run goes on.
  Modules::totalKey = 4;
  TapButton(BuyKeysBox(), "ButtonApply");
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(game::Stats().continues, 3);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_FALSE(Shown(BuyKeysBox()));
  EXPECT_EQ(game::Stats().runEnds, 0);
}

TEST_F(SaveMeBoxTest, AnOfferLeftAloneRunsOutAfterThreeSecondsOfStepsAndEndsTheRun) {
  // Marks the gift as already given, so no gift box comes between the offer and the results.
  Modules::bonusFirst = 1;
  Modules::totalKey = 5;
  // Crashes by hand because CrashAndWaitForOffer steps 0.3 s more once the offer is up, which
  // would eat into the time measured here.
  auto* crash = Modules::mainCharacter->GetComponent<game::HeroCollisions>();
  crash->ColliderWithBarrier(game::TypeFalling::front);
  ASSERT_TRUE(harness->StepUntil([this] { return Shown(SaveMeBox()); }, 5));
  game::MessageSaveMe* offer = Offer();
  EXPECT_EQ(offer->totalTime, 150) << "3 s of 0.02 s steps";

  harness->StepSeconds(1.5f);
  // Half of the 150 steps are gone after 1.5 s; the tolerance of 0.03 allows about four steps
  // either way.
  const float fill = offer->iconCooldown->FillAmount();
  EXPECT_NEAR(fill, 0.5f, 0.03f) << "the ring empties with the steps";
  // Brackets the end of the 3 s: 1.5 + 1.4 = 2.9 s is still open, and 0.2 s more makes 3.1 s.
  harness->StepSeconds(1.4f);
  EXPECT_TRUE(Shown(SaveMeBox()));
  EXPECT_EQ(game::Stats().runEnds, 0);
  harness->StepSeconds(0.2f);
  EXPECT_FALSE(offer->Owner().ActiveSelf()) << "the offer ran out";
  EXPECT_EQ(game::Stats().runEnds, 1);
  EXPECT_FALSE(Modules::containMainGame->ActiveSelf()) << "a page of results follows";

  // The button of an offer that ran out does nothing.
  offer->ButtonSaveMeClick();
  offer->PanelOutsideClick();
  harness->StepFrames(3);
  // Five keys would have covered the price, so it is the closed offer that stops the payment, not
  // a lack of keys.
  EXPECT_EQ(Modules::totalKey, 5);
  EXPECT_EQ(game::Stats().continues, 0);
  EXPECT_EQ(game::Stats().runEnds, 1);
}

TEST_F(SaveMeBoxTest, TheFirstDeclineOfAnInstallGivesTheGiftOnceAndItsBoxEndsTheRun) {
  ASSERT_EQ(Modules::bonusFirst, 0) << "a fresh install";
  ASSERT_FALSE(OwnsBonusBoard());
  const int coins = Modules::totalCoin;
  Modules::coinPlayer = 40;
  CrashAndWaitForOffer();
  TapBeside();
  EXPECT_FALSE(Shown(SaveMeBox()));
  ASSERT_TRUE(Shown(BonusBox())) << "the gift box opens instead of the results";
  EXPECT_EQ(Modules::totalCoin, coins + 5000);
  EXPECT_TRUE(OwnsBonusBoard());
  EXPECT_EQ(Modules::bonusFirst, 1);
  // Read from the save while the gift box is still open: the 5000 is stored at once, without the
  // run's 40.
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), std::to_string(coins + 5000));
  EXPECT_EQ(game::Stats().runEnds, 0) << "the run ends when the gift box closes";

  harness->StepSeconds(0.4f);
  TapButton(BonusBox(), "ButtonClose");
  EXPECT_FALSE(Shown(BonusBox()));
  EXPECT_EQ(game::Stats().runEnds, 1);
  EXPECT_EQ(Modules::totalCoin, coins + 5000 + 40) << "the run's coins, once";

  // The next install-wide decline (a new launch over the same save) goes straight to the results.
  Relaunch();
  // A failed ASSERT inside Relaunch leaves only that helper, so the test has to stop itself.
  if (HasFatalFailure()) return;
  ASSERT_EQ(Modules::bonusFirst, 1) << "the gift was saved as given";
  // SetUp did this for the first launch only.
  Modules::gameGuide = "NO";
  StartRun();
  const int coinsBefore = Modules::totalCoin;
  CrashAndWaitForOffer();
  TapBeside();
  EXPECT_FALSE(Shown(BonusBox()));
  EXPECT_EQ(game::Stats().runEnds, 1);
  EXPECT_EQ(Modules::totalCoin, coinsBefore + Modules::coinPlayer);
}

// A tap beside the box while it closes after a continue must not end the run just continued.
TEST_F(SaveMeBoxTest, ATapBesideTheClosingOfferDoesNotEndTheContinuedRun) {
  Modules::totalKey = 5;
  CrashAndWaitForOffer();
  TapButton(SaveMeBox(), "ButtonSaveMe");
  ASSERT_TRUE(Shown(SaveMeBox())) << "still closing";
  const int coins = Modules::totalCoin;
  TapBeside();
  // Calls the handler directly as well, in case the tap above never reached it.
  Offer()->PanelOutsideClick();
  harness->StepSeconds(0.5f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(game::Stats().runEnds, 0);
  EXPECT_EQ(Modules::totalCoin, coins);
  EXPECT_TRUE(Modules::containMainGame->ActiveSelf());
  EXPECT_EQ(Modules::bonusFirst, 0) << "no gift either";
}

// With the buy-keys box open, taps beside the offer and repeated answers end the run once.
TEST_F(SaveMeBoxTest, TheBuyKeysBoxEndsTheRunOnceWhateverIsTapped) {
  Modules::bonusFirst = 1;
  Modules::totalKey = 0;
  Modules::coinPlayer = 25;
  const int coins = Modules::totalCoin;
  CrashAndWaitForOffer();
  TapButton(SaveMeBox(), "ButtonSaveMe");
  harness->StepSeconds(0.4f);
  ASSERT_TRUE(Shown(BuyKeysBox()));
  TapBeside();
  Offer()->PanelOutsideClick();
  EXPECT_EQ(game::Stats().runEnds, 0) << "the buy-keys box is the one to answer";

  TapButton(BuyKeysBox(), "ButtonCancel");
  EXPECT_EQ(game::Stats().runEnds, 1);
  auto* buyKeys = BuyKeysBox()->GetComponent<game::MessageBuyKeys>();
  // Late answers go straight to the handlers, whether or not the box still takes taps.
  buyKeys->ButtonCancel();
  buyKeys->ButtonApply();
  harness->StepFrames(3);
  EXPECT_EQ(game::Stats().runEnds, 1);
  EXPECT_EQ(Modules::totalCoin, coins + 25) << "the run's coins are added once";
}

}  // namespace
}  // namespace plimbury_test
