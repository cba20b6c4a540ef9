// The score server with a million players: a 30-row country board and a score post, each timed as
// a whole HTTP exchange on loopback, reported as median and 99th percentile, on SQLite and (when
// PLIMBURY_BENCH_SCORE_PG names a database) on PostgreSQL in the same run.
// Run by hand (bench/score_server.sh also compares the board rate with a static file server).
// PLIMBURY_BENCH_SCORE_DB=FILE keeps the filled SQLite database there for that script.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "score/ScoreServer.h"
#include "score/ServerStore.h"

namespace {

using namespace plimbury_score;

// Runs a ScoreServer on its own thread over a filled store and sends it requests from a client in
// the same process. TheBench builds one Bench per backend on demand and keeps it until exit, so
// the benchmarks share its data, and posted scores stay in the database for those that run later.
// The two HTTP benchmarks pass their request to TimeExchanges, which times each exchange and hands
// the list to ReportPercentiles. The store benchmark queries the same store directly.
constexpr int kPlayers = 1'000'000;
constexpr const char* kCountries[] = {"VN", "US", "FR", "DE", "JP", "KR", "BR", "IN", "GB", "ES",
                                      "IT", "RU", "CN", "TH", "ID", "MX", "PL", "TR", "SA", "EG"};

// Fill and BM_PostScore both use this, so a post always names a player that Fill has created.
std::string PlayerId(int i) { return "device-" + std::to_string(i); }

// The values double as benchmark arguments, and BackendOf casts them back.
enum Backend { kSqlite = 0, kPostgres = 1 };

// One server per backend for every benchmark of the run, over a filled database.
struct Bench {
  // The store is filled before the server starts, so no request meets a half-filled database. A
  // variable that is set but empty counts as not set.
  explicit Bench(Backend backend) {
    const char* kept = std::getenv(backend == kPostgres ? "PLIMBURY_BENCH_SCORE_PG" : "PLIMBURY_BENCH_SCORE_DB");
    if (kept && *kept) {
      path = kept;
    } else {
      // The process id keeps two runs at the same time from sharing a file.
      const std::string name = "plimbury-score-bench-" + std::to_string(getpid()) + ".db";
      path = (std::filesystem::temp_directory_path() / name).string();
      removeAtEnd = true;
    }
    store = OpenStore(path, 64);
    // A kept database that already holds enough players is used as it is, which saves the fill on
    // later runs.
    if (store->PlayerCount() < kPlayers) Fill();
    ServerOptions options;
    options.rateLimit = 0;
    options.log = [](const std::string&) {};
    server = std::make_unique<ScoreServer>(*store, options);
    // Bind comes before the thread starts, so the port is known to any client that asks TheBench
    // for it.
    port = server->Bind();
    serving = std::thread([this] { server->Run(); });
  }
  // The order is needed: Stop lets Run return so that the join can finish, and the server goes
  // before the store it refers to. Files are removed only once the store has been closed, and only
  // those this run created.
  ~Bench() {
    server->Stop();
    serving.join();
    server.reset();
    store.reset();
    if (removeAtEnd && !IsPostgresAddress(path)) {
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    }
  }

  void Fill() {
    const auto start = std::chrono::steady_clock::now();
    // The fixed seed gives the same players in every run, so figures can be compared.
    std::mt19937_64 random(7);
    std::vector<PlayerRecord> players(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
      PlayerRecord& p = players[static_cast<size_t>(i)];
      p.idUser = PlayerId(i);
      p.name = "Player" + std::to_string(i);
      p.avatar = i % 3 ? "Null" : "http://127.0.0.1:8091/" + std::to_string(i) + "/picture?g&width=128&height=128";
      // Twenty countries share the players evenly, about 50,000 each.
      p.country = kCountries[random() % std::size(kCountries)];
      p.score = static_cast<int64_t>(random() % 2'000'000);
      // Differs for every player, so two players with equal scores still differ here.
      p.scoreReached = i;
      p.wins = static_cast<int64_t>(random() % 4 == 0 ? random() % 300 : 0);
      p.winsReached = i;
    }
    store->AddPlayers(players);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "filled %d players in %.1f s\n", kPlayers, seconds);
  }

  std::string path;
  bool removeAtEnd = false;
  std::unique_ptr<ServerStore> store;
  std::unique_ptr<ScoreServer> server;
  std::thread serving;
  int port = 0;
};

// Function statics are built on the first call that reaches them. The SQLite bench comes first, so
// it is built and filled even when only PostgreSQL is asked for.
Bench& TheBench(Backend backend) {
  static Bench sqlite(kSqlite);
  if (backend == kSqlite) return sqlite;
  static Bench postgres(kPostgres);
  return postgres;
}

// False (the benchmark skipped) for PostgreSQL when no database was given.
bool Available(benchmark::State& state) {
  const char* postgres = std::getenv("PLIMBURY_BENCH_SCORE_PG");
  // Must be checked before TheBench is called: without an address the PostgreSQL bench would fall
  // back to a temporary file path.
  if (state.range(0) == kPostgres && !(postgres && *postgres)) {
    state.SkipWithError("PLIMBURY_BENCH_SCORE_PG is not set");
    return false;
  }
  return true;
}
Backend BackendOf(const benchmark::State& state) { return static_cast<Backend>(state.range(0)); }

// Sorts the caller's list in place. The rank is rounded down: with 200 samples p99 reads index
// 197, from 0.99 x 199 = 197.01. An empty list has no last element, hence the early return.
void ReportPercentiles(benchmark::State& state, std::vector<double>& microseconds) {
  if (microseconds.empty()) return;
  std::sort(microseconds.begin(), microseconds.end());
  const auto at = [&](double q) {
    return microseconds[static_cast<size_t>(q * static_cast<double>(microseconds.size() - 1))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = microseconds.back();
}

template <class Exchange>
void TimeExchanges(benchmark::State& state, Exchange exchange) {
  if (!Available(state)) return;
  // The first call for a backend fills its database here, before the timed loop.
  httplib::Client client("127.0.0.1", TheBench(BackendOf(state)).port);
  // One connection serves all exchanges, so the times do not include a new TCP connection for
  // each.
  client.set_keep_alive(true);
  // Without this, small writes could be held back while waiting for an acknowledgement, which
  // would show up as delay.
  client.set_tcp_nodelay(true);
  std::vector<double> microseconds;
  microseconds.reserve(200'000);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = exchange(client);
    const auto took = std::chrono::steady_clock::now() - start;
    microseconds.push_back(std::chrono::duration<double, std::micro>(took).count());
    if (!ok) {
      // The loop must be left after an error is set. The failed exchange is already in the list
      // and still counts in the percentiles.
      state.SkipWithError("the server did not answer as expected");
      break;
    }
  }
  ReportPercentiles(state, microseconds);
}

void BM_CountryBoard30Rows(benchmark::State& state) {
  const httplib::Params form{{"table", "usePlimbury"}, {"limit", "30"}, {"country", "VN"}};
  TimeExchanges(state, [&](httplib::Client& client) {
    const auto reply = client.Post("/GetScoreCountryQZ.php", form);
    // Counts one newline per row, so a board with fewer than 30 rows is an error rather than a
    // fast result.
    return reply && reply->status == 200 && std::count(reply->body.begin(), reply->body.end(), '\n') == 30;
  });
}
BENCHMARK(BM_CountryBoard30Rows)->ArgName("postgres")->Arg(kSqlite)->Arg(kPostgres)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_PostScore(benchmark::State& state) {
  // Lives outside the lambda, so each exchange draws the next player and score instead of
  // repeating the first.
  std::mt19937 random(11);
  TimeExchanges(state, [&](httplib::Client& client) {
    const int player = static_cast<int>(random() % kPlayers);
    const httplib::Params form{{"table", "usePlimbury"},
                               {"idUser", PlayerId(player)},
                               {"name", "Player" + std::to_string(player)},
                               {"avatar", "Null"},
                               {"score", std::to_string(random() % 2'000'000)},
                               {"country", kCountries[random() % std::size(kCountries)]},
                               {"win", "1"},
                               {"lose", "0"},
                               {"fail", "0"}};
    const auto reply = client.Post("/PostScoreQZ.php", form);
    return reply && reply->body == "Done";
  });
}
BENCHMARK(BM_PostScore)->ArgName("postgres")->Arg(kSqlite)->Arg(kPostgres)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The same board straight from the store: what the database costs without HTTP.
void BM_StoreCountryBoard(benchmark::State& state) {
  if (!Available(state)) return;
  // Reused by every query, so the vector's storage need not be allocated afresh each time.
  std::vector<BoardRow> rows;
  ServerStore& store = *TheBench(BackendOf(state)).store;
  for (auto _ : state) {
    store.CountryBoard("VN", 30, rows);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_StoreCountryBoard)->ArgName("postgres")->Arg(kSqlite)->Arg(kPostgres)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
