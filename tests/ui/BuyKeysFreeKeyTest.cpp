// Too few keys for a continue: Apply fetches the free key, and a paid video brings the continue
// offer back with the time it had left; the free-key box closed unpaid ends the run.
#include <gtest/gtest.h>

#include "RunBoxesFixture.h"
#include "platform/core/GameObject.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/boxes/MessageSaveMe.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

class BuyKeysFreeKey : public RunBoxesFixture {
 protected:
  engine::GameObject* KeysBox() const { return page->getKeysBox.Get(); }
  game::HouseAdverts* Adverts() const { return harness->FindComponent<game::HouseAdverts>("Adverts"); }
  game::MessageSaveMe* Offer() const { return SaveMeBox()->GetComponent<game::MessageSaveMe>(); }

  // With no keys, the continue leads to the buy-keys box and its Apply to the free-key box.
  void ApplyWithoutKeys() {
    Modules::bonusFirst = 1;
    Modules::totalKey = 0;
    harness->Clock().AdvanceSeconds(15);  // the free key's cool-down has run
    CrashAndWaitForOffer();
    TapButton(SaveMeBox(), "ButtonSaveMe");
    ASSERT_TRUE(harness->StepUntil([this] { return Shown(BuyKeysBox()); }, 1));
    harness->StepSeconds(0.3f);
    TapButton(BuyKeysBox(), "ButtonApply");
    ASSERT_TRUE(harness->StepUntil([this] { return Shown(KeysBox()) && !Shown(BuyKeysBox()); }, 1));
    harness->StepSeconds(1.2f);
  }
};

TEST_F(BuyKeysFreeKey, APaidFreeKeyBringsTheOfferBackWithItsTimeLeft) {
  ApplyWithoutKeys();
  const int stepsUsed = Offer()->tunTime;
  EXPECT_GT(stepsUsed, 0);
  EXPECT_EQ(game::Stats().runEnds, 0);
  TapButton(KeysBox(), "ButtonView");
  ASSERT_TRUE(harness->StepUntil([this] { return Adverts()->Showing(); }, 1));
  harness->StepSeconds(15.2f);
  TapWidget(Adverts()->pageVideo->Find("Card/ButtonClose"));
  ASSERT_TRUE(harness->StepUntil([this] { return Shown(SaveMeBox()) && !Shown(KeysBox()); }, 2));
  EXPECT_EQ(Modules::totalKey, 1);
  EXPECT_TRUE(Offer()->mesShow);
  EXPECT_LT(Offer()->tunTime - stepsUsed, 60) << "the offer kept its time while the video played";

  TapButton(SaveMeBox(), "ButtonSaveMe");
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the fetched key pays the continue";
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(game::Stats().runEnds, 0);
}

TEST_F(BuyKeysFreeKey, TheFreeKeyBoxClosedUnpaidEndsTheRunOnce) {
  ApplyWithoutKeys();
  TapButton(KeysBox(), "ButtonClose");
  ASSERT_TRUE(harness->StepUntil([this] { return !Shown(KeysBox()); }, 2));
  harness->StepFrames(3);
  EXPECT_EQ(game::Stats().runEnds, 1);
  EXPECT_FALSE(Shown(SaveMeBox()));
  // Opened from the menu later, the box is only itself again.
  page->ButtonKeyMenuClick();
  harness->StepSeconds(0.5f);
  TapButton(KeysBox(), "ButtonClose");
  harness->StepSeconds(1);
  EXPECT_EQ(game::Stats().runEnds, 1);
}

}  // namespace
}  // namespace plimbury_test
