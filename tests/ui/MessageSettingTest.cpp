// The settings box in the running game: every switch acts at once, is saved at once and is there
// again after a relaunch; the back key and the language list behave as a player expects.
#include <gtest/gtest.h>

#include "SettingsBoxFixture.h"
#include "misc/DebugController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "state/AllLanguages.h"
#include "state/LangText.h"
#include "state/Modules.h"
#include "ui/boxes/MessageListLanguage.h"

namespace plimbury_test {
namespace {

using game::AllLanguages;
using game::Modules;

// The world-bending object the settings box shows and hides; a stand-in when the track has none.
engine::GameObject* CurvedWorldObject(GameHarness& harness) {
  // Gives null only when there is no MainCamera. An object created here is found again by the next
  // call in the same run, but after a relaunch the function must be called anew, because the old
  // pointer belongs to the run that ended.
  engine::GameObject* camera = harness.Find("MainCamera");
  if (!camera) return nullptr;
  if (engine::GameObject* bending = camera->Find("CurvedWorld")) return bending;
  return harness.Engine().CreateObject("CurvedWorld", camera);
}

// The music plays from a source on the page's own object. The result is null when that object has
// none, so check it before use.
engine::AudioSource* Music(game::PageMainGame& page) { return page.Owner().GetComponent<engine::AudioSource>(); }

TEST_F(SettingsBoxFixture, BackKeyOnTheMenuOpensTheBoxAndAgainClosesIt) {
  ASSERT_NE(Box(), nullptr);
  EXPECT_FALSE(Box()->ActiveSelf());
  OpenSettings();
  EXPECT_EQ(TextOf(Setting()->textTitle), AllLanguages::menuSetting[0]);
  harness->StepSeconds(1);
  EXPECT_TRUE(Box()->ActiveSelf()) << "the key press that opened the box must not close it";
  input->PressKey(engine::input::Key::Escape);
  EXPECT_TRUE(WaitHidden(Box()));
  // The close button does the same.
  OpenSettings();
  Press(Box(), "Panel/TitleBar/ButtonClose");
  EXPECT_TRUE(WaitHidden(Box()));
}

TEST_F(SettingsBoxFixture, EverySwitchActsAtOnceAndSurvivesARelaunch) {
  engine::GameObject* bending = CurvedWorldObject(*harness);
  ASSERT_NE(bending, nullptr);
  // Must hold at the start, or finding the object hidden later would not prove that the switch hid
  // it.
  ASSERT_TRUE(bending->ActiveSelf());
  const float swipeBefore = page->minSwipeDistX;
  OpenSettings();
  // Good only until the relaunch below; after that the box is asked for again through Setting().
  game::MessageSetting& box = *Setting();

  PressRow("RowMusic");
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(TextOf(box.valueVolumeBG), AllLanguages::menuOff[0]);
  ASSERT_NE(Music(*page), nullptr);
  EXPECT_EQ(Music(*page)->Volume(), 0.0f);
  // Switching music off only mutes it: the clip stays in place, so switching it on again needs no
  // new choice of track.
  EXPECT_TRUE(Music(*page)->Clip() == Modules::audioBackgrond);

  PressRow("RowSounds");
  EXPECT_EQ(Modules::volumeAction, 0);
  PressRow("RowCompetitor");
  EXPECT_EQ(Modules::countryEnemy, 0);
  EXPECT_EQ(TextOf(box.valueCountryEnemy), AllLanguages::menuFriend[0]);
  PressRow("RowCurvedWorld");
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_FALSE(bending->ActiveSelf());
  ASSERT_EQ(Modules::allowLocation, 0) << "location stays off until the player allows it";
  PressRow("RowLocation");
  EXPECT_EQ(Modules::allowLocation, 1);
  EXPECT_EQ(TextOf(box.valueLocation), AllLanguages::menuOn[0]);
  // The switch has to reach the device as well as the saved value, as the device keeps its own
  // flag.
  EXPECT_TRUE(harness->Engine().GetDevice().LocationEnabledByUser());
  PressRow("RowEffects");
  // The first press goes from 0, high, straight to 2, low.
  EXPECT_EQ(Modules::reducedEffect, 2);
  ASSERT_EQ(Modules::allowReminders, 1) << "reminders are on until the player switches them off";
  PressRow("RowReminders");
  EXPECT_EQ(Modules::allowReminders, 0);
  EXPECT_EQ(TextOf(box.valueReminders), AllLanguages::menuOff[0]);

  // A drag on the slider to about three quarters.
  engine::GameObject* slider = Box()->Find("Panel/RowSensitivity/SliderSensitivity");
  ASSERT_NE(slider, nullptr);
  const engine::ui::Rect bounds = slider->GetComponent<engine::ui::RectTransform>()->PixelBounds();
  // The press starts 4 pixels inside the left edge, and the move is shortened by the same 4 so
  // that it ends at 73 percent of the width. On a slider 200 pixels wide it goes from 4 by 142 to
  // 146, and 146 / 200 is 0.73.
  Drag({bounds.x + 4, bounds.y + bounds.height / 2}, {bounds.width * 0.73f - 4, 0});
  EXPECT_NEAR(Modules::valueSensitivity, 73, 2);
  // The drag may land a point or two beside 73, so the value really reached is kept for an exact
  // comparison after the relaunch.
  const int sensitivity = Modules::valueSensitivity;
  EXPECT_NE(page->minSwipeDistX, swipeBefore) << "the swipe distances follow the slider at once";

  // Ends the run that box, bending and slider belong to. None of them may be used below this line.
  Relaunch();
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(Modules::volumeAction, 0);
  EXPECT_EQ(Modules::countryEnemy, 0);
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_EQ(Modules::allowLocation, 1);
  // The new run has to pass the saved choice on to the device by itself, since no row has been
  // pressed in it.
  EXPECT_TRUE(harness->Engine().GetDevice().LocationEnabledByUser());
  EXPECT_EQ(Modules::reducedEffect, 2);
  EXPECT_EQ(Modules::allowReminders, 0) << "saved at once";
  EXPECT_EQ(Modules::valueSensitivity, sensitivity);
  // The box shows what was saved; switching bending on again shows the object.
  OpenSettings();
  EXPECT_EQ(TextOf(Setting()->valueVolumeBG), AllLanguages::menuOff[0]);
  EXPECT_EQ(TextOf(Setting()->valueReducedEffect), AllLanguages::menuLow[0]);
  // The slider runs from 0 to 1 and the saved value from 0 to 100, so 73 is shown as 0.73.
  EXPECT_NEAR(Setting()->sliderSensitivity->Value(), sensitivity / 100.0f, 1e-4);
  engine::GameObject* bendingAgain = CurvedWorldObject(*harness);
  PressRow("RowCurvedWorld");
  EXPECT_EQ(Modules::curvedWorld, 1);
  EXPECT_TRUE(bendingAgain->ActiveSelf());
  PressRow("RowMusic");
  EXPECT_EQ(Music(*page)->Volume(), 1.0f);
  EXPECT_TRUE(Music(*page)->IsPlaying());
}

TEST_F(SettingsBoxFixture, LevelOfEffectsCyclesLowMediumHighAndBack) {
  OpenSettings();
  const struct {
    int level;
    const game::LangText* text;
  } kCycle[] = {{2, &AllLanguages::menuLow}, {1, &AllLanguages::menuMedium}, {0, &AllLanguages::menuHigh}};
  // The cycle is checked from high. Three presses then go through 2, 1 and 0 and end where they
  // began.
  ASSERT_EQ(Modules::reducedEffect, 0);
  for (const auto& step : kCycle) {
    PressRow("RowEffects");
    EXPECT_EQ(Modules::reducedEffect, step.level);
    EXPECT_EQ(TextOf(Setting()->valueReducedEffect), (*step.text)[0]);
  }
  // A level the save should never hold starts the cycle again at low.
  EXPECT_EQ(game::MessageSetting::NextReducedEffect(7), 2);
  // A level below the range is treated like one above it.
  EXPECT_EQ(game::MessageSetting::NextReducedEffect(-1), 2);
}

TEST_F(SettingsBoxFixture, ShowingTheSavedSensitivitySavesNothing) {
  Modules::valueSensitivity = 40;  // not saved: opening the box must not write it
  OpenSettings();
  // Putting the handle at 40 / 100 changes the slider from code, and this must not be taken for a
  // drag by the player.
  EXPECT_NEAR(Setting()->sliderSensitivity->Value(), 0.4f, 1e-6);
  Relaunch();
  // 60 is the default, which comes back because nothing was saved. Had showing the value also
  // saved it, 40 would be read here.
  EXPECT_EQ(Modules::valueSensitivity, 60);
}

TEST_F(SettingsBoxFixture, ALanguageChosenFromTheListRelabelsTheBoxAndTheBackKeyClosesOnlyTheList) {
  OpenSettings();
  PressRow("RowLanguage");
  engine::GameObject* list = page->listLanguageBox.Get();
  ASSERT_TRUE(list->ActiveSelf());
  // Lets the list finish opening, so that the key meets a box that is fully shown.
  harness->StepSeconds(0.5f);
  // The back key closes the list, and the settings box stays.
  input->PressKey(engine::input::Key::Escape);
  EXPECT_TRUE(WaitHidden(list));
  // Gives the settings box time to close as well, in case the same key press had reached it.
  harness->StepSeconds(0.5f);
  EXPECT_TRUE(Box()->ActiveSelf());

  PressRow("RowLanguage");
  harness->StepSeconds(0.5f);
  // Chooses the language through the list's own method, without tapping a row; the taps are
  // covered by the list box tests.
  list->GetComponent<game::MessageListLanguage>()->ChangeLanguage(game::kLangArabic);
  EXPECT_EQ(TextOf(Setting()->textTitle), AllLanguages::menuSetting[game::kLangArabic]);
  // The row shows the language's short code, which is not translated like the other texts.
  EXPECT_EQ(TextOf(Setting()->valueLanguage), "SA");
  EXPECT_EQ(TextOf(Setting()->valueVolumeBG), AllLanguages::menuOn[game::kLangArabic]);
  // Arabic reads from the right: each label moves to the right of its value, and back again.
  const auto centreX = [](engine::GameObject* widget) {
    const engine::ui::Rect bounds = widget->GetComponent<engine::ui::RectTransform>()->PixelBounds();
    return bounds.x + bounds.width / 2;
  };
  engine::GameObject* row = Box()->Find("Panel/RowMusic");
  // The labels are moved by the layout, so it needs a frame or two before the pixel bounds can be
  // trusted.
  harness->StepFrames(2);
  EXPECT_GT(centreX(row->Find("Label")), centreX(row->Find("ButtonValue")));
  Relaunch();
  EXPECT_EQ(Modules::indexLanguage, game::kLangArabic);
  OpenSettings();
  // The row found before the relaunch is gone with its run, so it is looked up again.
  row = Box()->Find("Panel/RowMusic");
  // No language was switched in this run, so the box must take the mirrored order from the saved
  // language when it opens.
  EXPECT_GT(centreX(row->Find("Label")), centreX(row->Find("ButtonValue")));
  Box()->GetComponent<game::MessageSetting>()->ButtonLanguageClick();
  harness->StepSeconds(0.5f);
  page->listLanguageBox->GetComponent<game::MessageListLanguage>()->ChangeLanguage(game::kLangEnglish);
  harness->StepFrames(2);
  EXPECT_LT(centreX(row->Find("Label")), centreX(row->Find("ButtonValue")));
}

TEST_F(SettingsBoxFixture, DebugReadOutIsBuiltOnlyWhenTheSettingAsksForIt) {
  EXPECT_EQ(harness->Find("DebugOverlay"), nullptr);
  harness->Settings().Set("debug.overlay", "1");
  // The read-out is built while the game starts, so the setting only takes effect with a new
  // launch.
  Relaunch();
  engine::GameObject* overlay = harness->Find("DebugOverlay");
  ASSERT_NE(overlay, nullptr);
  // The text appears only after the read-out has run for a while, so it is given time before it is
  // read.
  harness->StepSeconds(2.5f);
  ASSERT_NE(game::DebugController::published.Get(), nullptr);
  EXPECT_NE(game::DebugController::published->GetText().find("FPS:"), std::string::npos);
}

TEST_F(SettingsBoxFixture, PrivacyButtonShowsAndOpensOnlyForAConfiguredWebAddress) {
  const struct {
    const char* address;
    bool offered;
  } cases[] = {{"", false}, {"file:///etc/passwd", false}, {"https://plimbury.example/privacy", true}};
  for (const auto& c : cases) {
    // Set while the box is closed, because whether the button shows is settled when the box opens.
    harness->Settings().Set("links.privacy", c.address);
    OpenSettings();
    engine::GameObject* button = Box()->Find("Panel/ButtonPrivacyPolicy");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ActiveSelf(), c.offered) << c.address;
    if (c.offered) Press(Box(), "Panel/ButtonPrivacyPolicy");
    // Each round has to end with the box closed, since OpenSettings starts from the menu.
    input->PressKey(engine::input::Key::Escape);
    ASSERT_TRUE(WaitHidden(Box())) << c.address;
  }
  // One page over all three rounds: neither the empty address nor the file address was opened, and
  // the web address was opened once.
  ASSERT_EQ(harness->Device().OpenedUrls().size(), 1u);
  EXPECT_EQ(harness->Device().OpenedUrls()[0], "https://plimbury.example/privacy");
}

TEST_F(SettingsBoxFixture, QuitGameAsksTheEngineToQuit) {
  OpenSettings();
  EXPECT_FALSE(harness->Engine().QuitRequested());
  Press(Box(), "Panel/ButtonQuitGame");
  // Quitting is only requested here; the engine is still there to be asked.
  EXPECT_TRUE(harness->Engine().QuitRequested());
}

}  // namespace
}  // namespace plimbury_test
