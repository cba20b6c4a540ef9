// Launches of the headless game over one data folder: what the start-up counts and loads.
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using plimbury_test::GameHarness;
using plimbury_test::HarnessOptions;

// Modules is static state shared by the tests of the process, so it is reset on both sides of each
// one. The tests launch the game over one folder, change Modules or the raw store, launch again
// and compare what was loaded.
class StartUpLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModules(); }
  void TearDown() override { ResetModules(); }

  // A failed ASSERT returns from this helper, not from the test that called it.
  static void Launched(GameHarness& harness) { ASSERT_TRUE(harness.WaitForScene(kMainScene)); }
  // Reads a value through its check against the scrambled copy; a text that does not pass comes
  // back empty.
  static std::string Verified(const char* key) { return SaveLoadData::LoadData(key, true); }
};

TEST_F(StartUpLoadTest, FreshInstallLoadsTheLoadDefaults) {
  GameHarness harness;
  Launched(harness);
  EXPECT_FLOAT_EQ(Modules::totalScore, 100);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalKey, 0);  // the class default is 10; a fresh install has none
  EXPECT_EQ(Modules::totalSkis, 5);
  EXPECT_EQ(Modules::totalHeadStart, 3);
  EXPECT_EQ(Modules::totalScoreBooster, 0);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, StringList{"001"});
  EXPECT_EQ(Modules::listSkisUnlock, StringList{"001"});
  EXPECT_EQ(Modules::levelUpgradeRocket + Modules::levelUpgradeSkis + Modules::levelUpgradeCable, 0);
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::curvedWorld, 1);
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_EQ(Modules::bonusFirst, 0);
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_TRUE(Modules::newChallenge);
  EXPECT_EQ(Modules::indexLanguage, 0);
  EXPECT_EQ(Modules::autoCheckLang, 1) << "an English device maps to US, which chooses no language";
  EXPECT_EQ(Modules::fbName, "No name");
  // rfind with position 0 looks at the start alone, so this tests the prefix and leaves the rest
  // of the name open.
  EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
  EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);

  engine::PreferencesStore& store = harness.Store();
  EXPECT_EQ(store.GetInt("SaveTotalUseGame"), 1);
  EXPECT_EQ(store.GetInt("SaveVersionCode"), 2);
  // The harness clock stands at 23 December 2026, hour 12, and the first launch writes its parts
  // under two prefixes, GetKey and GetSkis.
  EXPECT_EQ(store.GetInt("GetKeyYear"), 2026);
  EXPECT_EQ(store.GetInt("GetSkisDay"), 23);
  EXPECT_EQ(store.GetInt("GetSkisHour"), 12);
  EXPECT_EQ(Verified("SaveOldDay"), "23;12;2026");
  EXPECT_EQ(Verified("SaveCheckInviteFB"), "5000");
}

TEST_F(StartUpLoadTest, LaterLaunchesCountAndDetectANewDay) {
  GameHarness harness;
  Launched(harness);
  // Any value but the daily 5000 will do: it shows whether the next launch loaded the saved number
  // or started a new day.
  Modules::coinMaxInvite = 100;
  Modules::SaveCheckInviteFB();

  // One hour on, the clock reads hour 13 of the 23rd, so the saved day still matches.
  harness.Clock().AdvanceSeconds(3600);  // later the same day
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(harness.Store().GetInt("SaveTotalUseGame"), 2);
  EXPECT_EQ(harness.Store().GetInt("GetKeyHour"), 12) << "the reward clocks start only at the first launch";
  EXPECT_FALSE(Modules::newMissions);
  EXPECT_EQ(Modules::coinMaxInvite, 100);

  // Twelve more hours lead from hour 13 to hour 1 of the 24th. The date differs from the saved
  // one, so missions and challenge are new and the invite coins return to 5000.
  harness.Clock().AdvanceSeconds(12 * 3600);  // past midnight
  harness.Restart();
  Launched(harness);
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_TRUE(Modules::newChallenge);
  EXPECT_EQ(Modules::coinMaxInvite, 5000);
  EXPECT_EQ(Verified("SaveOldDay"), "24;12;2026");

  // The launch count stops at 1000: the next launch leaves it there instead of writing 1001.
  harness.Store().SetInt("SaveTotalUseGame", 1000);
  harness.Store().Save();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(harness.Store().GetInt("SaveTotalUseGame"), 1000);
}

TEST_F(StartUpLoadTest, ValuesEditedByHandOrFromAnotherDeviceFallBack) {
  GameHarness harness;
  Launched(harness);
  Modules::totalCoin = 1234;
  Modules::SaveCoin();
  Modules::totalKey = 7;
  Modules::SaveKey();
  Modules::listSkisUnlock = {"001", "002"};
  Modules::SaveListSkisUnlock();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(Modules::totalCoin, 1234);
  EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));

  // Only the readable value changes, so it no longer agrees with its scrambled copy. The coins
  // fall back to 0, while the keys, checked on their own, stay 7.
  harness.Store().SetString("SaveCoin", "999999");  // its scrambled copy left as it was
  harness.Store().Save();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalKey, 7);

  // The same store on a device with another identifier: the session shows the defaults and keeps
  // nothing, so the file still holds the player's values for the device that wrote them.
  harness.Shutdown();
  HarnessOptions other;
  other.dataDir = harness.DataDir();
  // The key is made of the first five characters of the identifier, and these differ from the
  // first device's, so the saved values do not verify here.
  other.device.uniqueIdentifier = "Zq9Lm4XX";
  {
    plimbury_test::ExpectErrors expected{"matches this device's key"};
    GameHarness moved(other);
    Launched(moved);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::listSkisUnlock, StringList{"001"});
    EXPECT_TRUE(moved.Store().IsInMemory());
    // The first boot and two restarts made three launches. The fourth is counted on top of the
    // number in the file, but in memory alone.
    EXPECT_EQ(moved.Store().GetInt("SaveTotalUseGame"), 4);
  }
  // The moved game is destroyed at the brace above, so the folder is free when the first device
  // opens it again.
  harness.Boot();
  Launched(harness);
  EXPECT_EQ(Modules::totalKey, 7);
  EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));
}

// Texts from players and the score server carry spaces, accents and other scripts the scrambler
// cannot write; they must come back after a restart, while an edited letter still falls back.
TEST_F(StartUpLoadTest, TextsWithSpacesAndAccentsSurviveARestart) {
  GameHarness harness;
  Launched(harness);
  // One letter here lies outside the alphabet and the others do not; the room name below covers
  // the case where no letter can be written.
  Modules::namePlayOnline = "Tu\u1ea5n";
  Modules::SaveNetworkNamePlay();
  Modules::nameRoomOnline = "\u90e8\u5c4b";  // nothing the alphabet can write
  Modules::SaveNetworkNameRoom();
  Modules::dataMissionsUse = "Coins;Pick up coins in one run;0;50;0;500";
  Modules::SaveDataMissions();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(Modules::namePlayOnline, "Tu\u1ea5n");
  EXPECT_EQ(Modules::nameRoomOnline, "\u90e8\u5c4b");
  EXPECT_EQ(Verified("SaveDataMissions"), "Coins;Pick up coins in one run;0;50;0;500");

  // One digit differs, 50 against 90, and the scrambled copy still belongs to the old text. The
  // whole text is refused, not just the changed field.
  harness.Store().SetString("SaveDataMissions", "Coins;Pick up coins in one run;0;90;0;500");
  harness.Store().Save();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(Verified("SaveDataMissions"), "");
}

TEST_F(StartUpLoadTest, ShortDeviceIdentifierKeysWithTheFallbackIdentifier) {
  HarnessOptions options;
  // Two characters are fewer than the five the key needs, so the device's own fallback identifier
  // takes over.
  options.device.uniqueIdentifier = "ab";
  GameHarness harness(options);
  Launched(harness);
  std::string fallback = harness.Device().FallbackIdentifier();
  ASSERT_GE(fallback.size(), 5u);
  EXPECT_EQ(SaveLoadData::khoaBiMat(), fallback.substr(0, 5));
  Modules::totalCoin = 55;
  Modules::SaveCoin();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(Modules::totalCoin, 55) << "the fallback identifier is kept, so saves verify on the next launch";
}

TEST_F(StartUpLoadTest, LanguageFromTheDeviceKeepsTheSavedSettings) {
  GameHarness english;
  Launched(english);
  // The three settings differ from the defaults 1, 60 and 1, so a language step that saved
  // defaults over them would show up below.
  Modules::volumeBackground = 0;
  Modules::valueSensitivity = 80;
  Modules::curvedWorld = 0;
  Modules::SaveSettingValue();
  // The first game has to let go of the folder before the second one opens it.
  english.Shutdown();

  HarnessOptions options;
  options.dataDir = english.DataDir();
  options.device.language = engine::SystemLanguage::French;
  GameHarness french(options);
  Launched(french);
  // French is a language the game can choose, so the index moves to 2 and the automatic check is
  // switched off, where an English device leaves it at 1.
  EXPECT_EQ(Modules::indexLanguage, 2);
  EXPECT_EQ(Modules::autoCheckLang, 0);
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(Modules::valueSensitivity, 80);
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_EQ(Verified("SaveSetLanguage"), "FR");
  // Choosing the language writes to the store as well, and the sensitivity saved there must be the
  // player's 80, not 60.
  EXPECT_EQ(Verified("SaveSensitivity"), "80");
  EXPECT_EQ(Verified("SaveCheckLanguage"), "0");
}

TEST_F(StartUpLoadTest, TrackPositionSurvivesUntilTheDataVersionChanges) {
  GameHarness harness;
  Launched(harness);
  // The vector carries, in order, the terrain type, the terrain index, the terrain point and the
  // hero's ground height; the text is the list of terrain codes.
  Modules::SaveRunTerrainPoint(engine::Vector4(1, 3, -2.5f, 1.5f), "A01;B02");
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(Modules::indexTypeTerrain, 1);
  EXPECT_EQ(Modules::indexRunTerrain, 3);
  EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -2.5f);
  EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 1.5f);
  EXPECT_EQ(Modules::listCodeTerrain, "A01;B02");

  // The current data version is 2. Finding 1, the next launch writes 2 and drops the saved track,
  // but not the hero's height.
  harness.Store().SetInt("SaveVersionCode", 1);
  harness.Store().Save();
  harness.Restart();
  Launched(harness);
  EXPECT_EQ(harness.Store().GetInt("SaveVersionCode"), 2);
  EXPECT_EQ(Modules::indexTypeTerrain, 0);
  EXPECT_EQ(Modules::indexRunTerrain, 0);
  EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 0);
  EXPECT_EQ(Modules::listCodeTerrain, "");
  EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 1.5f) << "the hero's ground height is kept";
  // The key itself must be gone; cleared fields in Modules alone would let the old track return at
  // a later launch.
  EXPECT_FALSE(harness.Store().HasKey("SaveCodeRunTerrainmh"));
}

TEST_F(StartUpLoadTest, ShortListsAndImpossibleDatesLoadSafely) {
  GameHarness harness;
  Launched(harness);
  // Saved through SaveData, the short texts pass the check, so the number of parts is the one
  // thing wrong with them.
  SaveLoadData::SaveData("SaveOldDay", "23;12", true);
  SaveLoadData::SaveData("SaveBonusWinFirst", "1;2", true);
  harness.Restart();
  Launched(harness);
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_EQ(Verified("SaveOldDay"), "23;12;2026");
  EXPECT_EQ(Modules::bonusFirst, 1);
  EXPECT_EQ(Modules::bonusWin, 2);
  // The list held two of its three numbers: 1 and 2 keep their places and the absent third reads
  // as 0.
  EXPECT_EQ(Modules::totalWin, 0);

  // February 2026 has 28 days, so day 31 runs 31 - 28 = 3 days over and becomes 3 March.
  harness.Store().SetInt("GetKeyMonth", 2);
  harness.Store().SetInt("GetKeyDay", 31);
  harness.Store().DeleteKey("GetKeyHour");
  engine::LocalDateTime clock = Modules::LoadOldDateTime("GetKey");
  EXPECT_EQ(clock.month, 3);
  EXPECT_EQ(clock.day, 3);
  EXPECT_EQ(clock.hour, 12) << "a missing part is taken from the current time";
}

}  // namespace
}  // namespace game
