// Faults a desktop meets under the player's progress, each built on a real store file: what the
// faulty launch shows and says, and what the launch after it reads. The coins of the fixture
// survive every fault but a file that is plainly not a store.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/GameBoot.h"
#include "platform/core/Log.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/StateSettings.h"
#include "support/ChildProcess.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace game {
namespace {

using plimbury_test::GameHarness;
using plimbury_test::HarnessOptions;

// Neither 0 nor the gain, so the outcomes can be told apart: 1234 is the old save, 1234 + 50 =
// 1284 the old save with the faulty session's gain, 50 a new store with the gain and 0 the
// default.
constexpr int kFixtureCoins = 1234;
constexpr int kGain = 50;  // what the faulty session earns
constexpr int kOtherRows = 120;  // enough rows for the table to span several pages

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// game opens the file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The marker is 14 characters long and the row 74, so 120 rows take 8880 bytes, more than two
// pages of 4096. The fixed three digits keep row 7 from matching inside row 70.
std::string OtherRowText(int i) {
  char marker[32];
  std::snprintf(marker, sizeof marker, "other-row-%03d-", i);
  return marker + std::string(60, 'o');
}

// One player's install: the data folder, and the machine id its identifier is derived from.
struct Install {
  // The paths below are built from root, so it has to stay the first member.
  plimbury_test::TempDir root;
  std::filesystem::path data = root.Path() / "data";
  std::filesystem::path store = data / "preferences.sqlite";
  std::filesystem::path deviceId = data / "device-id";

  // The machine id lies beside the data folder and is the same at every launch of this install, so
  // a lost identifier can be derived again with the same result.
  Install() { std::ofstream(root.Path() / "machine-id") << "3c1d5e0f9a8b47c6b2d1e0f9a8b7c6d5\n"; }
  HarnessOptions Options() const {
    HarnessOptions options;
    options.dataDir = data;
    options.device.machineIdFiles = {root.Path() / "machine-id"};
    return options;
  }
};

// What a case builds, holds during the faulty launch and lets go of afterwards.
struct Scene {
  // Only a reference: the install must outlive the scene.
  Install& install;
  std::unique_ptr<SQLite::Database> holder;  // another program on the file
  // While this thread runs, it alone may touch the holder; Release joins it first.
  std::thread releaser;
  std::unique_ptr<engine::PreferencesStore> firstGame;
  // What the store file held when the faulty launch began, for the comparison in the after step.
  std::string bytesBefore;
  std::string idBefore;
  std::set<std::string> rowsOnBadPage;

  // The kind of lock is the caller's choice. On a write-ahead-log store both kinds used here let
  // the game read and stop it from writing; on a rollback-journal store an exclusive one stops
  // reading too. The inserted row is never committed, so it does not reach the store.
  void Hold(const char* begin) {
    holder = std::make_unique<SQLite::Database>(install.store.string(), SQLite::OPEN_READWRITE);
    holder->exec(begin);
    holder->exec("INSERT OR REPLACE INTO prefs (key, kind, number) VALUES ('OtherProgram', 1, 1)");
  }
  // The join comes first because the releaser clears the holder itself; after it the holder is
  // empty and there is nothing left to roll back. Without a releaser the rollback happens here.
  void Release() {
    if (releaser.joinable()) releaser.join();
    if (holder) holder->exec("ROLLBACK");
    holder.reset();
  }
  // SQLite keeps this mode in the file, so the game meets it at its next start. Leaving the
  // write-ahead log needs the file to itself, so this must run before Hold.
  void ToRollbackJournal() {
    SQLite::Database db(install.store.string(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA journal_mode=DELETE");
  }
};

// One row of the table that the test walks through. Steps left empty are skipped, and a row with
// its own session replaces the usual gain and save.
struct Fault {
  const char* name;
  std::function<void(Scene&)> before;
  std::function<void(Scene&)> after;
  // The faulty launch: the game program under a file-size cap instead of the in-process game.
  bool diskRefusesWrites = false;
  // A session that takes the store from under the game and gives it back, instead of one save.
  std::function<void(Scene&)> session;
  const char* errorLine;  // what the one error line of the faulty launch says; nullptr: none
  // Not compared when the game runs as another process, whose Modules the test cannot see; those
  // rows hold -1.
  int coinsShown;         // what the faulty session shows
  int coinsNext;          // what the next launch reads
};

// MakeFixture gives every case the same healthy save, written by a normal launch. The harness is
// gone when it returns, so the file is closed, but Modules still holds the values; callers reset
// it, or the next launch could seem to have loaded what was merely left over.
class StoreFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModules(); }
  void TearDown() override { ResetModules(); }

  static void Launched(GameHarness& harness) { ASSERT_TRUE(harness.WaitForScene(kMainScene)); }

  static void MakeFixture(Install& install) {
    GameHarness harness(install.Options());
    Launched(harness);
    Modules::totalCoin = kFixtureCoins;
    Modules::SaveCoin();
    Modules::totalKey = 7;
    Modules::SaveKey();
    for (int i = 0; i < kOtherRows; ++i) harness.Store().SetString("Other" + std::to_string(i), OtherRowText(i));
    harness.Store().Save();
  }
};

// Overwrites one page of the table that holds other rows but not the coins; notes its rows.
void DamageAPage(Scene& scene) {
  std::string bytes = ReadBytes(scene.install.store);
  const size_t page = 4096;
  // The file has to be a whole number of pages, or the offsets computed below would not fall on
  // page borders.
  ASSERT_EQ(bytes.size() % page, 0u);
  size_t hit = bytes.find(OtherRowText(kOtherRows / 2));
  ASSERT_NE(hit, std::string::npos);
  // Integer division rounds down to the start of the page: a hit at 9000 gives 9000 / 4096 = 2, so
  // page start 8192.
  size_t start = hit / page * page;
  std::string_view content(bytes.data() + start, page);
  // The coins must lie elsewhere, since the case expects them to survive.
  ASSERT_EQ(content.find("SaveCoin"), std::string_view::npos);
  // The rows whose marker stands on this page may be lost; the after step demands all the others
  // back.
  for (int i = 0; i < kOtherRows; ++i)
    if (content.find(OtherRowText(i).substr(0, 14)) != std::string_view::npos)
      scene.rowsOnBadPage.insert("Other" + std::to_string(i));
  ASSERT_FALSE(scene.rowsOnBadPage.empty());
  // The fill also covers the page's type byte, and 0x77 is no page type SQLite knows, so reading
  // the table runs into the damage.
  std::fill(bytes.begin() + static_cast<long>(start), bytes.begin() + static_cast<long>(start + page), '\x77');
  WriteBytes(scene.install.store, bytes);
  // Taken after the damage, because the copy put aside must equal the damaged file, not the
  // healthy one.
  scene.bytesBefore = bytes;
}

std::vector<Fault> Faults() {
  // 1234 + 50 = 1284: the next launch reads this wherever the faulty session could still save.
  const int saved = kFixtureCoins + kGain;
  return {
      {.name = "another program writes the store for 0.3 s at start",
       .before =
           [](Scene& s) {
             s.Hold("BEGIN IMMEDIATE");
             // The lock ends by itself after 0.3 s, while the game is starting. The start has to
             // wait that long and then go on without an error line.
             s.releaser = std::thread([&s] {
               std::this_thread::sleep_for(std::chrono::milliseconds(300));
               s.holder->exec("ROLLBACK");
               s.holder.reset();
             });
           },
       .after = [](Scene& s) { s.Release(); },
       .errorLine = nullptr,
       .coinsShown = kFixtureCoins,
       .coinsNext = saved},
      {.name = "another program holds the store past the wait",
       .before = [](Scene& s) { s.Hold("BEGIN EXCLUSIVE"); },
       .after = [](Scene& s) { s.Release(); },
       .errorLine = "is held by another program",
       .coinsShown = kFixtureCoins,  // read from the file, never written
       .coinsNext = kFixtureCoins},
      {.name = "another program locks a rollback-journal store past the wait",
       .before =
           [](Scene& s) {
             // With a rollback journal the exclusive lock keeps readers out as well, so this
             // session shows 0 where the case above still shows 1234.
             s.ToRollbackJournal();
             s.Hold("BEGIN EXCLUSIVE");
           },
       .after = [](Scene& s) { s.Release(); },
       .errorLine = "is held by another program",
       .coinsShown = 0,  // not even readable
       .coinsNext = kFixtureCoins},
      {.name = "another program takes the store mid-session, then lets go",
       .session =
           [](Scene& s) {
             // The launch itself found the store free; the lock comes when the game already has it
             // open. The next launch must read 1284 although the save of the coins failed, which
             // shows that the later save carried them along.
             s.Hold("BEGIN IMMEDIATE");
             Modules::totalCoin += kGain;
             Modules::SaveCoin();  // fails: kept staged
             s.Release();
             Modules::totalKey += 1;
             Modules::SaveKey();  // works, and writes the coins with it
           },
       .errorLine = "saving preferences",
       .coinsShown = kFixtureCoins,
       .coinsNext = saved},
      {.name = "the disk refuses writes to a rollback-journal store",
       .before =
           [](Scene& s) {
             // The change of mode rewrites the file, so the bytes are read after it.
             s.ToRollbackJournal();
             s.bytesBefore = ReadBytes(s.install.store);
           },
       .after = [](Scene& s) { EXPECT_EQ(ReadBytes(s.install.store), s.bytesBefore) << "the file is kept as it is"; },
       .diskRefusesWrites = true,
       .errorLine = "could not be opened",
       .coinsShown = -1,  // in another process
       .coinsNext = kFixtureCoins},
      {.name = "the disk refuses writes to a write-ahead-log store",
       .before = [](Scene& s) { s.bytesBefore = ReadBytes(s.install.store); },
       .after = [](Scene& s) { EXPECT_EQ(ReadBytes(s.install.store), s.bytesBefore) << "the file is kept as it is"; },
       .diskRefusesWrites = true,
       .errorLine = "could not be opened",
       .coinsShown = -1,
       .coinsNext = kFixtureCoins},
      {.name = "a second game runs on the same folder",
       .before = [](Scene& s) { s.firstGame = engine::PreferencesStore::Open(s.install.data); },
       .after = [](Scene& s) { s.firstGame.reset(); },
       .errorLine = "another game is running",
       .coinsShown = kFixtureCoins,
       .coinsNext = kFixtureCoins},
      {.name = "the identifier file is replaced",
       .before =
           [](Scene& s) {
             // Kept so that the after step can put the right identifier back; with it the
             // untouched values verify again.
             s.idBefore = ReadBytes(s.install.deviceId);
             WriteBytes(s.install.deviceId, "0000000000ffffffffff0000000000ffffffffff\n");
           },
       .after = [](Scene& s) { WriteBytes(s.install.deviceId, s.idBefore); },
       .errorLine = "none of the",
       .coinsShown = 0,
       .coinsNext = kFixtureCoins},
      {.name = "the identifier file is cut",
       .before =
           [](Scene& s) {
             s.idBefore = ReadBytes(s.install.deviceId);
             // Six characters are too few to pass as an identifier, unlike the full-length
             // replacement above. The game derives the old one again from the machine id, so the
             // coins verify and no error is logged.
             WriteBytes(s.install.deviceId, s.idBefore.substr(0, 6));
           },
       .after = [](Scene& s) { EXPECT_EQ(ReadBytes(s.install.deviceId), s.idBefore) << "made again whole"; },
       .errorLine = nullptr,
       .coinsShown = kFixtureCoins,
       .coinsNext = saved},
      {.name = "a page of the table is damaged",
       .before = [](Scene& s) { DamageAPage(s); },
       .after =
           [](Scene& s) {
             std::filesystem::path aside;
             for (const auto& entry : std::filesystem::directory_iterator(s.install.data))
               if (std::string name = entry.path().filename().string();
                   name.find(".damaged-") != std::string::npos && !name.ends_with("-wal"))
                 aside = entry.path();
             ASSERT_FALSE(aside.empty()) << "the damaged file is copied aside";
             EXPECT_EQ(ReadBytes(aside), s.bytesBefore);
             // Opened directly, without a launch, to look at the single rows. It closes at the end
             // of this step, before the next game needs the folder.
             auto store = engine::PreferencesStore::Open(s.install.data);
             for (int i = 0; i < kOtherRows; ++i) {
               std::string key = "Other" + std::to_string(i);
               if (!s.rowsOnBadPage.count(key)) {
                 EXPECT_EQ(store->GetString(key), OtherRowText(i)) << key;
               }
             }
           },
       .errorLine = "was damaged",
       .coinsShown = kFixtureCoins,
       .coinsNext = saved},
      {.name = "the file is not a store",
       .before = [](Scene& s) { WriteBytes(s.install.store, std::string(4096, 'x')); },
       .after = [](Scene& s) { EXPECT_EQ(ReadBytes(s.install.store).find("xxxx"), std::string::npos); },
       .errorLine = "moved to",
       .coinsShown = 0,
       .coinsNext = kGain},
  };
}

// Each fault gets its own install and goes through the same steps: a healthy save, the fault, a
// faulty launch that tries to earn 50 coins, the clean-up, and a normal launch that shows what was
// really kept.
TEST_F(StoreFaultsTest, ProgressSurvivesEveryFaultButAFileThatIsNotAStore) {
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.name);
    Install install;
    MakeFixture(install);
    // Clears what MakeFixture left in Modules, so the coins seen below can only come from the
    // store.
    ResetModules();
    Scene scene{install};
    if (fault.before) fault.before(scene);

    std::vector<std::string> errors;
    if (fault.diskRefusesWrites) {
      // The size cap applies to a whole process, so the game runs in one of its own. With a cap of
      // 0 bytes every write to a regular file fails, while the error pipe still works.
      plimbury_test::ChildProcess game(PLIMBURY_GAME_PROGRAM,
                                       {"--headless", "--data-dir", install.data.string(), "--seed", "1", "--fixed-dt",
                                        "0.05", "--seconds", "3"},
                                       {.fileSizeLimit = 0});
      EXPECT_EQ(game.Wait(), 0) << game.ErrorText();
      errors = game.ErrorLines();
    } else {
      std::optional<plimbury_test::ExpectErrors> expected;
      // Announced only where an error is due, so that a fault meant to pass silently has no excuse
      // for one.
      if (fault.errorLine) expected.emplace(fault.errorLine);
      plimbury_test::LogCapture captured;
      GameHarness harness(install.Options());
      Launched(harness);
      EXPECT_EQ(Modules::totalCoin, fault.coinsShown);
      if (fault.session) {
        fault.session(scene);
      } else {
        Modules::totalCoin += kGain;
        Modules::SaveCoin();
      }
      // Closing the game can log too, so the lines are collected after it.
      harness.Shutdown();
      errors = captured.Lines(engine::LogLevel::Error);
    }
    if (fault.errorLine) {
      // Exactly one line: the player is told, but not once per failed save.
      ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error line" : errors[0]);
      EXPECT_NE(errors[0].find(fault.errorLine), std::string::npos) << errors[0];
    } else {
      EXPECT_TRUE(errors.empty()) << errors[0];
    }
    // The game is closed by now, so locks can be dropped and files put back before the next
    // launch.
    if (fault.after) fault.after(scene);

    ResetModules();
    plimbury_test::LogCapture next;
    GameHarness harness(install.Options());
    Launched(harness);
    EXPECT_EQ(Modules::totalCoin, fault.coinsNext);
    // The fault must leave nothing behind: the next launch logs no error and works on the real
    // file again.
    EXPECT_EQ(next.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(harness.Store().IsInMemory());
  }
}

TEST_F(StoreFaultsTest, AChangedAlphabetLeavesTheSavedValuesForTheRightOne) {
  Install install;
  MakeFixture(install);
  ResetModules();
  {
    plimbury_test::ExpectErrors expected{"save.alphabet"};
    plimbury_test::LogCapture captured;
    HarnessOptions options = install.Options();
    // The alphabet must be in place before the start-up loads anything, so the boot is held back
    // and done by hand below.
    options.boot = false;
    GameHarness harness(options);
    std::string reversed(kDefaultSaveAlphabet);
    // The same characters in another order: still usable as an alphabet, but the copies scrambled
    // with the right one no longer match.
    std::reverse(reversed.begin(), reversed.end());
    harness.Settings().Set(kSettingSaveAlphabet, reversed);
    ResetModules();
    BootGame(harness.Engine());
    Launched(harness);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_TRUE(harness.Store().IsInMemory());
    // A save in this session must stay in memory: if it reached the file, the last launch would
    // read 1 instead of 1234. It adds no second error line either.
    Modules::totalCoin = 1;
    Modules::SaveCoin();
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), 1u);
  }
  ResetModules();
  GameHarness harness(install.Options());
  Launched(harness);
  EXPECT_EQ(Modules::totalCoin, kFixtureCoins);
  EXPECT_EQ(Modules::totalKey, 7);
}

TEST_F(StoreFaultsTest, SumsStopAtTheLargestIntAndTextsThatAreNotDigitsReadAsMissing) {
  Install install;
  {
    GameHarness harness(install.Options());
    Launched(harness);
    // The gift would pass the largest int by 4995, so the sum has to stop at INT_MAX instead of
    // wrapping to a negative number.
    Modules::totalCoin = INT_MAX - 5;
    Modules::ShowBonusFirst();  // the first-crash gift of 5000 coins
    EXPECT_EQ(Modules::totalCoin, INT_MAX);
    // Taken digit by digit without a check, 'a' would count as 97 - 48 = 49 and the text as 12 *
    // 10 + 49 = 169.
    SaveLoadData::SaveData("SaveKey", "12a", true);  // verifies, but is no number the game wrote
    // The bad middle part reads as 0 and does not shift its neighbours, which stay 1 and 3.
    SaveLoadData::SaveData("SaveBonusWinFirst", "1;x;3", true);
    // Far above the top of 1000, and a number that cannot be raised by one without overflow.
    harness.Store().SetInt("SaveTotalUseGame", INT_MAX);
    harness.Store().Save();
  }
  ResetModules();
  GameHarness harness(install.Options());
  Launched(harness);
  EXPECT_EQ(Modules::totalCoin, INT_MAX);
  EXPECT_EQ(Modules::totalKey, 0) << "the default, not 169";
  EXPECT_EQ(Modules::bonusFirst, 1);
  EXPECT_EQ(Modules::bonusWin, 0);
  EXPECT_EQ(Modules::totalWin, 3);
  EXPECT_EQ(harness.Store().GetInt("SaveTotalUseGame"), 1000) << "the launch count stays at its top";
}

// The game started on a data folder it cannot use: it runs, in memory, and says so once.
TEST_F(StoreFaultsTest, AFolderThatCannotBeUsedGivesASessionInMemory) {
  plimbury_test::TempDir root;
  std::filesystem::path locked = root.Path() / "locked";
  std::filesystem::create_directories(locked / "inside");
  // With no permissions left, nobody but root can pass through this folder to the one inside it.
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // The other user must still get through the outer folder to reach the program copy.
  std::filesystem::permissions(root.Path(), std::filesystem::perms::all);
  // Grown to at least 5000 characters below, beyond the 4096 that Linux takes for a path, so this
  // folder cannot be created by any user.
  std::string deep = (root.Path() / "deep").string();
  while (deep.size() < 5000) deep += "/" + std::string(200, 'd');

  // The other user may not reach the build folder (a clone in a private folder): run a copy of the game.
  const std::filesystem::path program = root.Path() / "plimbury";
  std::filesystem::copy_file(PLIMBURY_GAME_PROGRAM, program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                            std::filesystem::perms::others_exec);

  // The first folder fails by its length, the second by its permissions. If the tests do not run
  // as root, the child keeps their user, whom the locked folder shuts out as well.
  for (const std::string& folder : {deep, (locked / "inside" / "data").string()}) {
    SCOPED_TRACE(folder.substr(0, 60));
    // Run as a user the folder's permissions apply to (root searches any folder).
    plimbury_test::ChildProcess game(
        program.string(),
        {"--headless", "--data-dir", folder, "--seed", "1", "--fixed-dt", "0.05", "--seconds", "2"},
        {.user = 65534});
    EXPECT_EQ(game.Wait(), 0) << game.ErrorText();
    std::vector<std::string> errors = game.ErrorLines();
    ASSERT_EQ(errors.size(), 1u) << game.ErrorText();
    EXPECT_NE(errors[0].find("cannot be used"), std::string::npos) << errors[0];
  }
  // Given back so that the temporary folder can be listed and removed.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace game
