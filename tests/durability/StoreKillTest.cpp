// The game killed at random moments of a headless session, saves and all: every time, the next
// launch finds a store that opens, passes its check, and holds at least the worth it held before:
// its coins and what coins bought: upgrades in the shop, characters and boards on the character page
// (the bot buys both between runs).
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "state/Modules.h"
#include "state/SaveText.h"
#include "support/GameHarness.h"
#include "platform/store/PreferencesStore.h"
#include "support/LogCapture.h"
#include "state/SaveLoadData.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace {

constexpr int kKills = 20;

// The verified number under a key that the next launch would load: 0 when none is saved yet; -1
// when a saved number does not verify (a torn save).
// The verified text under a key; false when it does not verify.
bool SavedText(engine::PreferencesStore& store, const std::filesystem::path& deviceId, const std::string& key,
               std::string& plain) {
  plain = store.GetString(key);
  if (plain.empty()) return true;
  std::string identifier;
  std::getline(std::ifstream(deviceId) >> std::ws, identifier);
  return game::SaveLoadData::GiaiMaVigenere(store.GetString(key + "mh"), identifier.substr(0, 5)) == plain;
}

long long SavedNumber(engine::PreferencesStore& store, const std::filesystem::path& deviceId, const std::string& key) {
  std::string plain;
  if (!SavedText(store, deviceId, key, plain)) return -1;
  return plain.empty() ? 0 : std::stoll(plain);
}

// What each character and board costs, read from the game's own templates.
struct CastPrices {
  std::map<std::string, long long> hero, skis;
};

CastPrices ReadCastPrices() {
  CastPrices prices;
  {
    plimbury_test::GameHarness harness;
    if (!harness.WaitForScene(game::kMainScene)) return prices;
    for (const game::ObjectRef& ref : game::Modules::listHeroUse)
      if (auto* hero = ref ? ref->GetComponent<game::HeroController>() : nullptr)
        prices.hero[hero->idHero] = std::llround(hero->costHero);
    for (const game::ObjectRef& ref : game::Modules::listSkisUse)
      if (auto* skis = ref ? ref->GetComponent<game::SkisController>() : nullptr)
        prices.skis[skis->idSkis] = std::llround(skis->costSkis);
  }
  game::ResetGameState();
  return prices;
}

// The prices of the owned items of a saved list (the free first ones included); -1 when the list
// does not verify.
long long SavedListWorth(engine::PreferencesStore& store, const std::filesystem::path& deviceId, const char* key,
                         const std::map<std::string, long long>& prices) {
  std::string plain;
  if (!SavedText(store, deviceId, key, plain)) return -1;
  long long worth = 0;
  if (plain.empty()) return worth;
  for (const std::string& code : game::SplitSaveList(plain)) {
    auto found = prices.find(code);
    if (found != prices.end()) worth += found->second;
  }
  return worth;
}

// Coins, the coins the saved upgrade levels cost (500, 1000, 2000 ... a level) and the prices of the
// characters and boards owned; -1 when any of them does not verify.
long long SavedWorth(engine::PreferencesStore& store, const std::filesystem::path& deviceId, const CastPrices& cast) {
  long long worth = SavedNumber(store, deviceId, "SaveCoin");
  if (worth < 0) return -1;
  for (const auto& [key, prices] : {std::pair{"SaveHeroUnlock", &cast.hero}, std::pair{"SaveSkisUnlock", &cast.skis}}) {
    const long long owned = SavedListWorth(store, deviceId, key, *prices);
    if (owned < 0) return -1;
    worth += owned;
  }
  for (const char* key : {"SaveLevelRocket", "SaveLevelPower", "SaveLevelMagnet", "SaveLevelXPoint", "SaveLevelCable",
                          "SaveLevelSkis"}) {
    const long long level = SavedNumber(store, deviceId, key);
    if (level < 0) return -1;
    for (long long bought = 0; bought < level; ++bought) worth += std::min(250LL << (bought + 1), 256000LL);
  }
  return worth;
}

TEST(StoreKill, KillsAtRandomMomentsNeverLoseSavedCoinsOrWhatTheyBought) {
  const CastPrices cast = ReadCastPrices();
  ASSERT_FALSE(cast.hero.empty());
  plimbury_test::TempDir root;
  const std::filesystem::path data = root.Path() / "data";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> wallMs(200, 4000);
  long long coins = 0;
  int raised = 0;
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
    const long long now = SavedWorth(*store, data / "device-id", cast);
    ASSERT_GE(now, coins) << "coins and what they bought went down (or a saved count does not verify)";
    if (now > coins) ++raised;
    coins = now;
  }
  RecordProperty("worth", std::to_string(coins));
  RecordProperty("killsAfterMoreCoins", raised);
  EXPECT_GT(raised, 0) << "no session saved coins before its kill: the kills missed every save";
}

}  // namespace
