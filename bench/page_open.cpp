// Opening a full-screen page from the menu in the headless game: the page shown, started and laid out
// for one frame. The shop (two tabs, ten rows) and the character page (its preview made, its row
// begun) against the mystery-box page (which makes its box, glow and burst at each opening).
// "First" opens a freshly booted game's page (its rows wake); the others open it again and again.
// "HeroPageFull" shows a whole cast (seven characters, ten boards) and goes on until the character
// row and then the board tab are filled, frames included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/items/ItemContent.h"
#include "platform/core/Log.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/pages/PageConstructHero.h"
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

enum class Page { shop, box, hero };

engine::GameObject* Root(Page page) {
  switch (page) {
    case Page::shop: return Modules::containShopItem.Get();
    case Page::box: return Modules::containOpenBox.Get();
    case Page::hero: return Modules::containHeroConstruct.Get();
  }
  return nullptr;
}

void Open(plimbury_test::GameHarness& harness, Page page) {
  if (page == Page::box) Modules::totalMysteryBox = 1;
  game::FindPageMainGame()->OpenPage(Root(page));
  harness.StepFrames(1);
}

// Steps until the shown row of the character page is full.
void FillRow(plimbury_test::GameHarness& harness) {
  auto* page = harness.FindComponent<game::PageConstructHero>(std::string(game::kPageHeroConstruct) + "/MainCamera");
  for (int frame = 0; frame < 600 && page && (page->mesLoadListHero || page->mesLoadListSkis); ++frame)
    harness.StepFrames(1);
}

void BackToMenu(plimbury_test::GameHarness& harness) {
  game::FindPageMainGame()->OpenPage(Modules::containMainGame.Get());
  harness.StepFrames(1);
}

// Copies of the first templates until the page shows a whole cast: seven characters, ten boards.
void FillCast(plimbury_test::GameHarness& harness) {
  engine::Engine& engine = harness.Engine();
  for (auto [list, count] : {std::pair{&Modules::listHeroUse, 7}, std::pair{&Modules::listSkisUse, 10}})
    while (!list->empty() && static_cast<int>(list->size()) < count)
      list->emplace_back(engine.Instantiate(*list->front(), &engine.TemplateRoot()));
}

void OpenAgain(benchmark::State& state, Page page, bool full = false) {
  engine::Log::SetQuiet(true);
  auto harness = BootedGame();
  if (full) FillCast(*harness);
  for (auto _ : state) {
    Open(*harness, page);
    if (full) {
      FillRow(*harness);
      harness->FindComponent<game::PageConstructHero>(std::string(game::kPageHeroConstruct) + "/MainCamera")
          ->ButtonBuySkisClick(false);
      harness->StepFrames(1);
      FillRow(*harness);
    }
    state.PauseTiming();
    BackToMenu(*harness);
    state.ResumeTiming();
  }
  harness.reset();
  game::ResetGameState();
  engine::Log::SetQuiet(false);
}

void OpenFirst(benchmark::State& state, Page page) {
  engine::Log::SetQuiet(true);
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = BootedGame();
    state.ResumeTiming();
    Open(*harness, page);
    state.PauseTiming();
    harness.reset();
    game::ResetGameState();
    state.ResumeTiming();
  }
  engine::Log::SetQuiet(false);
}

void BM_OpenShopPage(benchmark::State& state) { OpenAgain(state, Page::shop); }
void BM_OpenHeroPage(benchmark::State& state) { OpenAgain(state, Page::hero); }
void BM_OpenHeroPageFull(benchmark::State& state) { OpenAgain(state, Page::hero, true); }
void BM_OpenMysteryBoxPage(benchmark::State& state) { OpenAgain(state, Page::box); }
void BM_OpenShopPageFirst(benchmark::State& state) { OpenFirst(state, Page::shop); }
void BM_OpenHeroPageFirst(benchmark::State& state) { OpenFirst(state, Page::hero); }
void BM_OpenMysteryBoxPageFirst(benchmark::State& state) { OpenFirst(state, Page::box); }

BENCHMARK(BM_OpenShopPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenHeroPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenHeroPageFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMysteryBoxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenShopPageFirst)->Unit(benchmark::kMicrosecond)->Iterations(8);
BENCHMARK(BM_OpenHeroPageFirst)->Unit(benchmark::kMicrosecond)->Iterations(8);
BENCHMARK(BM_OpenMysteryBoxPageFirst)->Unit(benchmark::kMicrosecond)->Iterations(8);

}  // namespace
BENCHMARK_MAIN();
