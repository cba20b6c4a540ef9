// The rating request: its button opens the store page of the game, remembers the visit for good
// and closes the box; the store address is built from the settings.
#include <gtest/gtest.h>

#include "SettingsBoxFixture.h"
#include "platform/core/Settings.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/widgets/OutsideLinks.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST_F(SettingsBoxFixture, RateButtonOpensTheStorePageSavesTheVisitAndCloses) {
  // Set before the press, because the address is put together from the settings.
  harness->Settings().Set("links.store", "https://store.plimbury.example/details");
  ASSERT_NE(RateBox(), nullptr);
  page->ButtonRateClick();
  harness->StepSeconds(0.5f);
  ASSERT_TRUE(RateBox()->ActiveSelf());
  EXPECT_EQ(TextOf(Rate()->textTitle), game::AllLanguages::menuRate[0]);
  EXPECT_EQ(TextOf(Rate()->textNote), game::AllLanguages::menuNoteRate[0]);

  Press(RateBox(), "Panel/ButtonRate");
  EXPECT_EQ(Modules::clickRate, 1);
  // Exactly one page for one press. It also guards the index on the next line.
  ASSERT_EQ(harness->Device().OpenedUrls().size(), 1u);
  // No app.id is set in this test, so the default identifier is used. The store address has no
  // query yet, so the identifier follows a question mark.
  EXPECT_EQ(harness->Device().OpenedUrls()[0], "https://store.plimbury.example/details?id=org.plimbury.game");
  EXPECT_TRUE(WaitHidden(RateBox()));

  // The value must now come from the save, since a relaunch starts the game anew.
  Relaunch();
  EXPECT_EQ(Modules::clickRate, 1);
}

TEST_F(SettingsBoxFixture, RateBoxClosesByItsButtonAndByTheBackKeyWithoutAVisit) {
  page->ButtonRateClick();
  harness->StepSeconds(0.5f);
  Press(RateBox(), "Panel/ButtonClose");
  EXPECT_TRUE(WaitHidden(RateBox()));
  page->ButtonRateClick();
  harness->StepSeconds(0.5f);
  input->PressKey(engine::input::Key::Escape);
  EXPECT_TRUE(WaitHidden(RateBox()));
  // Neither way of closing the box may count as a visit, or the player would be taken to have
  // rated the game.
  EXPECT_EQ(Modules::clickRate, 0);
  EXPECT_TRUE(harness->Device().OpenedUrls().empty());
}

TEST_F(SettingsBoxFixture, RatingIsOfferedOnlyWithAStorePageToOpen) {
  // From the third launch on, the menu offers the rating box a second after it settles.
  Modules::totalUseGame = 3;
  // Starts the check that leads to the offer. The 1.5 seconds after it cover the one-second delay
  // with half a second to spare, so a box that is still hidden was really not offered.
  page->CheckTapNow();
  harness->StepSeconds(1.5f);
  EXPECT_FALSE(RateBox()->ActiveSelf()) << "no store page is set";
  page->UpdateMenuButtons();
  EXPECT_FALSE(page->buttonRate->ActiveSelf());

  // The launch count stays at 3 and only the address changes, so the address alone decides between
  // the two outcomes.
  harness->Settings().Set("links.store", "https://store.plimbury.example/details");
  page->CheckTapNow();
  harness->StepSeconds(1.5f);
  EXPECT_TRUE(RateBox()->ActiveSelf());
  // The button's visibility is worked out in this call, so it has to run again after the setting
  // has changed.
  page->UpdateMenuButtons();
  EXPECT_TRUE(page->buttonRate->ActiveSelf());
}

// The identifier is joined with a question mark, or with an ampersand when the address already has
// a query. It is percent-encoded byte by byte, so é, two bytes in UTF-8, becomes %C3%A9. An empty
// store address gives an empty result even when an identifier is set.
TEST(StoreDetailsAddress, AddsTheApplicationIdentifierAsQueryValue) {
  const struct {
    const char* store;
    const char* id;  // null: the default identifier
    const char* expected;
  } kCases[] = {
      {"https://s.example/details", nullptr, "https://s.example/details?id=org.plimbury.game"},
      {"https://s.example/app?lang=en", "game.one", "https://s.example/app?lang=en&id=game.one"},
      {"https://s.example/d", "a b&c=d/é", "https://s.example/d?id=a%20b%26c%3Dd%2F%C3%A9"},
      {"", "game.one", ""},
  };
  for (const auto& c : kCases) {
    // Each case gets fresh settings, so a key left out is truly unset and no value carries over
    // from the case before.
    engine::Settings settings;
    if (*c.store) settings.Set("links.store", c.store);
    if (c.id) settings.Set("app.id", c.id);
    EXPECT_EQ(game::StoreDetailsAddress(settings), c.expected) << c.store << " " << (c.id ? c.id : "");
  }
}

}  // namespace
}  // namespace plimbury_test
