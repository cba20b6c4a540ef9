// The game killed at random moments of a headless session, saves and all: every time, the next
// launch finds a store that opens, passes its check, and holds at least the coins it held before.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"
#include "support/LogCapture.h"
#include "state/SaveLoadData.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

constexpr int kKills = 20;

// The verified coin count the next launch would load: 0 when none is saved yet; -1 when a saved
// count does not verify (a torn save).
int SavedCoins(engine::PreferencesStore& store, const std::filesystem::path& deviceId) {
  std::string plain = store.GetString("SaveCoin");
  if (plain.empty()) return 0;
  std::string identifier;
  std::getline(std::ifstream(deviceId) >> std::ws, identifier);
  std::string decoded = game::SaveLoadData::GiaiMaVigenere(store.GetString("SaveCoinmh"), identifier.substr(0, 5));
  return decoded == plain ? std::stoi(plain) : -1;
}

TEST(StoreKill, KillsAtRandomMomentsNeverLoseSavedCoins) {
  plimbury_test::TempDir root;
  const std::filesystem::path data = root.Path() / "data";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> wallMs(200, 4000);
  int coins = 0, raised = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    {
      plimbury_test::ChildProcess game(PLIMBURY_GAME_PROGRAM,
                                       {"--headless", "--autoplay", "--data-dir", data.string(), "--seed",
                                        std::to_string(kill + 1), "--fixed-dt", "0.0166667", "--seconds", "600"});
      ASSERT_TRUE(game.Started());
      // The random moment counts from the store's creation: on a loaded machine the start alone
      // can take longer than the shortest wait.
      const std::filesystem::path file = data / engine::PreferencesStore::kFileName;
      for (int waited = 0; waited < 10000 && !std::filesystem::exists(file); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ASSERT_TRUE(std::filesystem::exists(file)) << "the game made no store within 10 s\n" << game.ErrorText();
      std::this_thread::sleep_for(std::chrono::milliseconds(wallMs(random)));
      game.Kill(SIGKILL);
      const int status = game.Wait();
      EXPECT_TRUE(status == 128 + SIGKILL || status == 0) << status << "\n" << game.ErrorText();
    }
    {
      SQLite::Database db((data / engine::PreferencesStore::kFileName).string(), SQLite::OPEN_READWRITE);
      SQLite::Statement check(db, "PRAGMA quick_check");
      ASSERT_TRUE(check.executeStep());
      ASSERT_EQ(check.getColumn(0).getString(), "ok");
    }
    plimbury_test::LogCapture log;
    auto store = engine::PreferencesStore::Open(data);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_FALSE(store->IsInMemory());
    const int now = SavedCoins(*store, data / "device-id");
    ASSERT_GE(now, coins) << "coins went down (or a saved count does not verify)";
    if (now > coins) ++raised;
    coins = now;
  }
  RecordProperty("coins", coins);
  RecordProperty("killsAfterMoreCoins", raised);
  EXPECT_GT(raised, 0) << "no session saved coins before its kill: the kills missed every save";
}

}  // namespace
