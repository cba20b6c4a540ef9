// Opening a full-screen page from the menu in the headless game: the page shown, started and laid out
// for one frame. The shop (two tabs, ten rows) against the mystery-box page (which makes its box,
// glow and burst at each opening). "First" opens a freshly booted game's page (its rows wake);
// the others open it again and again.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/GameBoot.h"
#include "content/items/ItemContent.h"
#include "platform/core/Log.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/pages/PageMainGame.h"

namespace {

using game::Modules;

std::unique_ptr<plimbury_test::GameHarness> BootedGame() {
  game::InstallItemDecorators();
  auto harness = std::make_unique<plimbury_test::GameHarness>();
  harness->WaitForScene(game::kMainScene);
  harness->StepFrames(30);
  return harness;
}

engine::GameObject* Root(bool shop) { return shop ? Modules::containShopItem.Get() : Modules::containOpenBox.Get(); }

void Open(plimbury_test::GameHarness& harness, bool shop) {
  if (!shop) Modules::totalMysteryBox = 1;
  game::FindPageMainGame()->OpenPage(Root(shop));
  harness.StepFrames(1);
}

void BackToMenu(plimbury_test::GameHarness& harness) {
  game::FindPageMainGame()->OpenPage(Modules::containMainGame.Get());
  harness.StepFrames(1);
}

void OpenAgain(benchmark::State& state, bool shop) {
  engine::Log::SetQuiet(true);
  auto harness = BootedGame();
  for (auto _ : state) {
    Open(*harness, shop);
    state.PauseTiming();
    BackToMenu(*harness);
    state.ResumeTiming();
  }
  harness.reset();
  game::ResetGameState();
  engine::Log::SetQuiet(false);
}

void OpenFirst(benchmark::State& state, bool shop) {
  engine::Log::SetQuiet(true);
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = BootedGame();
    state.ResumeTiming();
    Open(*harness, shop);
    state.PauseTiming();
    harness.reset();
    game::ResetGameState();
    state.ResumeTiming();
  }
  engine::Log::SetQuiet(false);
}

void BM_OpenShopPage(benchmark::State& state) { OpenAgain(state, true); }
void BM_OpenMysteryBoxPage(benchmark::State& state) { OpenAgain(state, false); }
void BM_OpenShopPageFirst(benchmark::State& state) { OpenFirst(state, true); }
void BM_OpenMysteryBoxPageFirst(benchmark::State& state) { OpenFirst(state, false); }

BENCHMARK(BM_OpenShopPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMysteryBoxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenShopPageFirst)->Unit(benchmark::kMicrosecond)->Iterations(8);
BENCHMARK(BM_OpenMysteryBoxPageFirst)->Unit(benchmark::kMicrosecond)->Iterations(8);

}  // namespace
BENCHMARK_MAIN();
