// A whole headless bot session, as the soak test plays them: boot, 60 s of game time on a fixed
// frame time, the report's figures. The counter says how many seconds of game time one second of
// this machine plays.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/GameSession.h"
#include "content/GameBoot.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

void BM_BotSession60s(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  double gameSeconds = 0, wallSeconds = 0;
  unsigned long long seed = 1;
  for (auto _ : state) {
    plimbury_test::TempDir data;
    game::app::CommandLine line;
    line.headless = true;
    line.autoplay = true;
    line.seed = seed++;
    line.fixedDt = 1.0f / 60;
    line.seconds = 60;
    line.dataDir = data.Path().string();
    const auto start = std::chrono::steady_clock::now();
    {
      game::app::GameSession session(line);
      while (!session.Done()) session.Frame(session.NextFrameDelta());
      session.Finish();
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += 60;
    game::ResetGameState();
    game::app::ResetEngineGlobals();
  }
  state.counters["gameSecondsPerSecond"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_BotSession60s)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
BENCHMARK_MAIN();
