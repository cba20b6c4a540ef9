// Two plimbury-score programs on one PostgreSQL database answer as one server would: what is posted
// or signed up on one is read on the other, and starting both at once applies each migration once.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <memory>
#include <thread>

#include "PostgresCluster.h"
#include "ProgramRunner.h"
#include "score/PostgresMigrations.h"

namespace score_test {
namespace {

// A null client means that no port could be read from the program's output.
struct RunningServer {
  std::unique_ptr<ProgramRunner> program;
  std::unique_ptr<httplib::Client> client;
};

// Returns without waiting for the program, so a test can have two starting at once. Port 0 lets
// the system pick a free port, which Connect later reads from the output.
RunningServer Launch(const std::string& db) {
  RunningServer server;
  server.program = std::make_unique<ProgramRunner>(
      std::vector<std::string>{"--port", "0", "--db", db, "--rate-limit", "0", "--db-pool", "4"});
  return server;
}

// Waits for the first line and connects to the port it names.
void Connect(RunningServer& server) {
  const std::string first = server.program->ReadLine(20000);
  const size_t colon = first.rfind(':');
  if (colon == std::string::npos) {
    ADD_FAILURE() << "no port in \"" << first << "\": " << server.program->ErrorText();
    return;
  }
  server.client = std::make_unique<httplib::Client>("127.0.0.1", std::stoi(first.substr(colon + 1)));
}

RunningServer StartOn(const std::string& db) {
  RunningServer server = Launch(db);
  Connect(server);
  return server;
}

// The placeholder lets a lost connection show up as a readable mismatch instead of reading an
// empty result. It is not JSON either, so parsing it gives a discarded value.
std::string Body(const httplib::Result& result) { return result ? result->body : "(no answer)"; }

TEST(SharedPostgres, TwoServersOnOneDatabaseGiveTheSameAnswers) {
  PostgresCluster* cluster = PostgresCluster::Shared();
  if (!cluster) GTEST_SKIP() << "PostgreSQL cannot be started here: " << PostgresCluster::Problem();
  const std::string db = cluster->NewDatabase();
  // The first server has named its port before the second is launched, so these two do not start
  // side by side.
  RunningServer a = StartOn(db), b = StartOn(db);
  ASSERT_TRUE(a.client && b.client);

  const auto post = [](RunningServer& server, const std::string& id, const std::string& name, int score) {
    const httplib::Params form{{"table", "usePlimbury"}, {"idUser", id},  {"name", name}, {"avatar", "Null"},
                               {"score", std::to_string(score)}, {"country", "FR"}, {"win", "1"}};
    return Body(server.client->Post("/PostScoreQZ.php", form));
  };
  EXPECT_EQ(post(a, "p1", "Ana", 500), "Done");
  EXPECT_EQ(post(b, "p2", "Ben", 700), "Done");
  EXPECT_EQ(post(b, "p1", "Ana", 100), "Done");  // the best stays, whichever server took it
  const httplib::Params world{{"table", "usePlimbury"}, {"limit", "30"}};
  const httplib::Params country{{"table", "usePlimbury"}, {"limit", "30"}, {"country", "FR"}};
  // No board was read before the posts were done, so neither server can hold an older copy and
  // both must answer correctly at once.
  for (RunningServer* server : {&a, &b}) {
    EXPECT_EQ(Body(server->client->Post("/GetScoreQZ.php", world)), "Ben;Null;700\nAna;Null;500\n");
    EXPECT_EQ(Body(server->client->Post("/GetScoreCountryQZ.php", country)), "Ben;Null;700\nAna;Null;500\n");
    // Wins add up where scores keep the best: Ana sent win=1 to each server, which makes 2, while
    // her score stays 500. That puts her ahead of Ben here.
    EXPECT_EQ(Body(server->client->Post("/GetDataMultiplayerQZ.php", world)), "Ana;Null;2\nBen;Null;1\n");
  }

  // A token issued by one server opens the other, and a friend request sent on one is seen on the other.
  const auto signUp = [](RunningServer& server, const std::string& name) {
    const auto made = server.client->Post("/graph/accounts", "name=" + name + "&password=correct+horse",
                                          "application/x-www-form-urlencoded");
    // EXPECT is used because ASSERT cannot return from a lambda that yields a value; the caller
    // checks for an object instead.
    EXPECT_TRUE(made && made->status == 201) << Body(made);
    return nlohmann::json::parse(Body(made), nullptr, false);
  };
  const auto cleo = signUp(a, "Cleo"), dan = signUp(b, "Dan");
  ASSERT_TRUE(cleo.is_object() && dan.is_object());
  const httplib::Headers cleoToken{{"Authorization", "Bearer " + cleo.value("token", "")}};
  const httplib::Headers danToken{{"Authorization", "Bearer " + dan.value("token", "")}};
  EXPECT_EQ(nlohmann::json::parse(Body(b.client->Get("/graph/me", cleoToken)), nullptr, false).value("name", ""), "Cleo");
  EXPECT_NE(Body(a.client->Post("/graph/me/friends", cleoToken, "name=Dan", "application/x-www-form-urlencoded"))
                .find("requested"), std::string::npos);
  // Dan asks Cleo in turn, and the answer is already "friends". That is possible only if this
  // server found the request Cleo sent through the other one.
  EXPECT_NE(Body(b.client->Post("/graph/me/friends", danToken, "name=Cleo", "application/x-www-form-urlencoded"))
                .find("\"friends\""), std::string::npos);

  for (RunningServer* server : {&a, &b}) {
    // The program must catch SIGTERM and end by itself with code 0; the signal's default action
    // would kill it.
    server->program->Signal(SIGTERM);
    EXPECT_EQ(server->program->Wait(), 0) << server->program->ErrorText();
  }
}

TEST(SharedPostgres, ABoardKeptByOneServerFollowsThePostsOfTheOtherWithinASecond) {
  PostgresCluster* cluster = PostgresCluster::Shared();
  if (!cluster) GTEST_SKIP() << "PostgreSQL cannot be started here: " << PostgresCluster::Problem();
  const std::string db = cluster->NewDatabase();
  RunningServer a = StartOn(db), b = StartOn(db);
  ASSERT_TRUE(a.client && b.client);
  const httplib::Params country{{"table", "usePlimbury"}, {"limit", "30"}, {"country", "FR"}};
  const auto post = [](RunningServer& server, const std::string& name, int score) {
    const httplib::Params form{{"table", "usePlimbury"}, {"idUser", "p1"}, {"name", name}, {"avatar", "Null"},
                               {"score", std::to_string(score)}, {"country", "FR"}};
    return Body(server.client->Post("/PostScoreQZ.php", form));
  };
  ASSERT_EQ(post(a, "Ana", 500), "Done");
  // b now keeps the board; each change posted on a shows there within a second, and on a at once.
  ASSERT_EQ(Body(b.client->Post("/GetScoreCountryQZ.php", country)), "Ana;Null;500\n");
  // The first post raises the best from 500 to 900. The second sends only 100 but a new name for
  // the same idUser, so the score stays 900 and the name alone must change on the board.
  for (const auto& [name, score] : {std::pair{"Ana", 900}, std::pair{"Anabel", 100}}) {
    ASSERT_EQ(post(a, name, score), "Done");
    const std::string expected = std::string(name) + ";Null;900\n";
    EXPECT_EQ(Body(a.client->Post("/GetScoreCountryQZ.php", country)), expected);
    const auto posted = std::chrono::steady_clock::now();
    std::string seen;
    // Polling goes on past the one second allowed, so the two checks below tell a late board from
    // a wrong one: after 1.2 seconds the text matches and only the time check fails, while a board
    // that never changes fails both.
    while (std::chrono::steady_clock::now() - posted < std::chrono::milliseconds(1500)) {
      seen = Body(b.client->Post("/GetScoreCountryQZ.php", country));
      if (seen == expected) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_LE(std::chrono::steady_clock::now() - posted, std::chrono::seconds(1)) << name;
  }
}

TEST(SharedPostgres, ServersStartingTogetherApplyEachMigrationOnce) {
  PostgresCluster* cluster = PostgresCluster::Shared();
  if (!cluster) GTEST_SKIP() << "PostgreSQL cannot be started here: " << PostgresCluster::Problem();
  const std::string db = cluster->NewDatabase();
  // Both launched before either is waited for, so their migrations race.
  RunningServer first = Launch(db), second = Launch(db);
  Connect(first);
  Connect(second);
  ASSERT_TRUE(first.client && second.client);
  pqxx::connection connection(db);
  pqxx::nontransaction read(connection);
  const pqxx::result versions = read.exec("SELECT version FROM schema_version ORDER BY version");
  const auto& migrations = plimbury_score::PostgresMigrations();
  // Checked first because the loop indexes both lists by position. The rows come sorted by
  // version, so the migration list must be in ascending order too.
  ASSERT_EQ(versions.size(), migrations.size());
  for (size_t i = 0; i < migrations.size(); ++i) EXPECT_EQ(versions[static_cast<int>(i)][0].as<int>(), migrations[i].version);
  // A third start on the migrated database finds nothing to do and serves.
  RunningServer third = StartOn(db);
  ASSERT_TRUE(third.client);
  EXPECT_EQ(Body(third.client->Get("/")).empty(), false);
}

TEST(SharedPostgres, AnUnreachableDatabaseStopsTheStartWithTheReason) {
  PostgresCluster* cluster = PostgresCluster::Shared();
  if (!cluster) GTEST_SKIP() << "PostgreSQL cannot be started here: " << PostgresCluster::Problem();
  // Started directly rather than through StartOn, which would wait for a port that this program
  // must not announce.
  ProgramRunner program({"--port", "0", "--db", cluster->Address("no_such_database"), "--rate-limit", "0"});
  // Makes sure the program ran at all, so that the exit code below is its own.
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.Wait(20000), 1);
  const std::string log = program.ErrorText();
  EXPECT_NE(log.find("no_such_database"), std::string::npos) << log;
  EXPECT_EQ(program.OutputText().find("listening"), std::string::npos);
}

}  // namespace
}  // namespace score_test
