// The free-key and free-hoverboard boxes on the real main page: the claim plays our own rewarded
// showcase, a reward is paid only when it ran to its end, and the next claim waits the cool-down,
// measured on the game's clock.
#include <gtest/gtest.h>

#include "SettingsBoxFixture.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/boxes/CooldownReward.h"

namespace plimbury_test {
namespace {

using game::AllLanguages;
using game::Modules;

class RewardBoxes : public SettingsBoxFixture {
 protected:
  engine::GameObject* KeysBox() const { return page->getKeysBox.Get(); }
  engine::GameObject* SkisBox() const { return page->getSkisBox.Get(); }
  game::CooldownReward* Keys() const { return KeysBox()->GetComponent<game::CooldownKey>(); }
  game::HouseAdverts* Adverts() const {
    engine::GameObject* root = harness->Find("Adverts");
    return root ? root->GetComponent<game::HouseAdverts>() : nullptr;
  }
  void OpenKeys() {
    page->ButtonKeyMenuClick();
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(KeysBox()->ActiveSelf());
  }
  // Taps the watch button and waits for the showcase; watches it for the given seconds, then closes it.
  void Watch(engine::GameObject* box, float seconds) {
    Press(box, "Panel/ButtonView");
    ASSERT_TRUE(harness->StepUntil([this] { return Adverts()->Showing(); }, 1));
    harness->StepSeconds(seconds);
    TapWidget(Adverts()->pageVideo->Find("Card/ButtonClose"));
    ASSERT_FALSE(Adverts()->Showing());
  }
  std::string Status() const { return TextOf(Keys()->textStatus); }
};

TEST_F(RewardBoxes, AKeyIsPaidForAWatchedVideoAndTheNextClaimWaitsTheCooldown) {
  ASSERT_NE(KeysBox(), nullptr);
  ASSERT_NE(Adverts(), nullptr);
  Modules::totalKey = 3;
  // A new player waits one whole cool-down from the first launch: 14 s on the button refuses.
  harness->Clock().AdvanceSeconds(14);
  OpenKeys();
  EXPECT_EQ(TextOf(Keys()->textTitle), AllLanguages::menuGetKeys[0]);
  EXPECT_EQ(Status(), AllLanguages::menuPleaseWait[0]);
  Press(KeysBox(), "Panel/ButtonView");
  harness->StepFrames(5);
  EXPECT_FALSE(Adverts()->Showing());
  harness->Clock().AdvanceSeconds(1);
  harness->StepSeconds(1.1f);
  EXPECT_EQ(Status(), AllLanguages::menuClickView[0]);

  // Closed early: the claim is spent, nothing is paid.
  Watch(KeysBox(), 5);
  EXPECT_EQ(Modules::totalKey, 3);
  harness->StepSeconds(1.1f);
  EXPECT_EQ(Status(), AllLanguages::menuPleaseWait[0]);

  // Watched to its end: exactly one key, saved, on the menu counter; a second tap starts nothing.
  harness->Clock().AdvanceSeconds(15);
  harness->StepSeconds(1.1f);
  ASSERT_EQ(Status(), AllLanguages::menuClickView[0]);
  Press(KeysBox(), "Panel/ButtonView");
  Press(KeysBox(), "Panel/ButtonView");
  ASSERT_TRUE(harness->StepUntil([this] { return Adverts()->Showing(); }, 1));
  EXPECT_NE(TextOf(Adverts()->textCount), "0");
  harness->StepSeconds(15.2f);
  EXPECT_EQ(TextOf(Adverts()->textCount), "0");
  TapWidget(Adverts()->pageVideo->Find("Card/ButtonClose"));
  EXPECT_EQ(Modules::totalKey, 4);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveKey", true), "4");
  EXPECT_EQ(TextOf(page->textKey), "4");
  EXPECT_EQ(game::Stats().rewardsPaid["Key"], 1);
}

TEST_F(RewardBoxes, AClockSetBackRestartsTheCooldownAndClosesTheBoxWithNothingPaid) {
  Modules::SaveNewDateTime("GetKey");
  Modules::totalKey = 3;
  harness->Clock().AdvanceSeconds(-60);
  page->ButtonKeyMenuClick();
  EXPECT_TRUE(WaitHidden(KeysBox()));
  EXPECT_EQ(Modules::totalKey, 3);
  // The claim time is now the clock's: 15 s from here the reward is there again.
  harness->Clock().AdvanceSeconds(15);
  OpenKeys();
  harness->StepSeconds(0.2f);
  EXPECT_EQ(Status(), AllLanguages::menuClickView[0]);
}

TEST_F(RewardBoxes, FreeHoverboardsStopAtTheCap) {
  Modules::totalSkis = 9998;
  Modules::numberSkisBonus = {2, 3};  // always 2
  harness->Clock().AdvanceSeconds(15);
  page->ButtonSkisMenuClick();
  harness->StepSeconds(0.5f);
  Watch(SkisBox(), 15.2f);
  EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveSkis", true), "9999");
}

}  // namespace
}  // namespace plimbury_test
