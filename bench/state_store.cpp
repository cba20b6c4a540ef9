// The save store at start-up (every saved key present) and one durable save.
#include <benchmark/benchmark.h>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"

namespace {

// Writes every saved key once, as a player's store holds them after some play.
void FillStore() {
  using game::Modules;
  // The savers below take no arguments, so the values must already stand in the static fields when
  // the loop calls them. Fields not set here are saved as they are at that moment.
  Modules::totalCoin = 123456;
  Modules::totalKey = 42;
  Modules::totalScore = 98765;
  Modules::listHeroUnlock = {"001", "002", "003", "004"};
  Modules::listSkisUnlock = {"001", "002", "005"};
  Modules::dataMissionsUse = "3;25;1;2;500;Collect;coins;in;one;run";
  Modules::dataChallengeUse = "7;P;L;A;Y;1000";
  Modules::listCodeTerrain = "A01;A02;A03;B01;B02;B03;C01";
  Modules::namePlayOnline = "Play417";
  Modules::nameRoomOnline = "Room88";
  // Each entry is a plain pointer to a static saver. A newly saved key needs its saver in this
  // table, or the load benchmark no longer measures a full store.
  void (*saves[])() = {
      Modules::SaveScore,          Modules::SaveCoin,           Modules::SaveKey,
      Modules::SaveSkis,           Modules::SaveHeadStart,      Modules::SaveScoreBooster,
      Modules::SaveBodyHero,       Modules::SaveSkisHero,       Modules::SaveLevelPower,
      Modules::SaveLevelMagnet,    Modules::SaveLevelRocket,    Modules::SaveLevelXPoint,
      Modules::SaveLevelCable,     Modules::SaveLevelSkis,      Modules::SaveListHeroUnlock,
      Modules::SaveListSkisUnlock, Modules::SaveSettingValue,   Modules::SaveCheckLanguage,
      Modules::SaveRateGame,       Modules::SaveCheckInviteFB,  Modules::SaveBonusFacebook,
      Modules::SaveBonusWinFirst,  Modules::SaveGameGuide,      Modules::SaveNetworkNamePlay,
      Modules::SaveNetworkNameRoom, Modules::SaveDataMissions,  Modules::SaveDataChallenge,
      Modules::SaveDataMissionsOld, Modules::SaveDataChallengeOld, Modules::SaveIndexTypeTerrain,
      Modules::SaveIndexRunTerrain, Modules::SavePointRunTerrain, Modules::SavePointHeroTerrain,
      Modules::SaveCodeRunTerrain,
  };
  for (auto save : saves) save();
  game::SaveLoadData::SaveData("SaveOldDay", "23;12;2026", true);
  Modules::SaveNewDateTime("GetKey");
  Modules::SaveNewDateTime("GetSkis");
}

struct StoreFixture {
  // The harness member exists before this body runs, so its store can be written at once. The load
  // comes before FillStore because loading assigns the same static fields and would replace the
  // sample values.
  StoreFixture() : harness(plimbury_test::HarnessOptions{.boot = false}) {
    game::ResetModules();
    harness.Store().SetInt("SaveVersionCode", game::Modules::versionCode);
    harness.Store().SetInt("SaveTotalUseGame", 7);
    game::Modules::LoadDataSave();  // the device key, as every later save uses
    FillStore();
  }
  // This body runs before the harness member is destroyed, so the static state is reset while the
  // harness still exists.
  ~StoreFixture() { game::ResetModules(); }
  plimbury_test::GameHarness harness;
};

void BM_LoadDataSaveFullStore(benchmark::State& state) {
  StoreFixture fixture;
  // Only this loop is timed; building the fixture and filling the store stay out of the figure.
  for (auto _ : state) {
    game::Modules::LoadDataSave();
    benchmark::DoNotOptimize(game::Modules::totalCoin);
  }
  // The number must match the one FillStore assigns. Checking after the loop keeps the comparison
  // out of the timing.
  if (game::Modules::totalCoin != 123456) state.SkipWithError("the full store did not load");
}
BENCHMARK(BM_LoadDataSaveFullStore)->Unit(benchmark::kMicrosecond);

void BM_DurableSaveCoin(benchmark::State& state) {
  StoreFixture fixture;
  for (auto _ : state) {
    // The coin count changes before each save, 123457 first, so no iteration writes the same
    // number as the one before.
    ++game::Modules::totalCoin;
    game::Modules::SaveCoin();
  }
}
BENCHMARK(BM_DurableSaveCoin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
