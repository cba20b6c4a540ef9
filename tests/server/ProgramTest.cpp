// The plimbury-score program itself: its first line, health check, signals, flags and goal tool.
#include <httplib.h>

#include <chrono>
#include <fstream>

#include "ProgramRunner.h"
#include "ServerFixture.h"
#include "score/SqliteScoreStore.h"

namespace score_test {
namespace {

// The port from "listening on 127.0.0.1:PORT", or 0.
int PortOf(const std::string& line) {
  const std::string prefix = "listening on 127.0.0.1:";
  if (!line.starts_with(prefix)) return 0;
  return std::atoi(line.c_str() + prefix.size());
}

TEST(Program, PrintsItsPortFirstAnswersHealthAndStopsCleanlyOnSignals) {
  for (const int signal : {SIGTERM, SIGINT}) {
    ScratchFolder folder;
    ProgramRunner program({"--port", "0", "--db", folder.File("s.db")});
    ASSERT_TRUE(program.Started());
    const std::string first = program.ReadLine();
    const int port = PortOf(first);
    ASSERT_GT(port, 0) << first;
    httplib::Client client("127.0.0.1", port);
    const auto health = client.Get("/");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    const httplib::Params form{{"table", "usePlimbury"}, {"idUser", "a"}, {"score", "3"}};
    const auto post = client.Post("/PostScoreQZ.php", form);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->body, "Done");
    program.Signal(signal);
    EXPECT_EQ(program.Wait(), 0) << "signal " << signal;
    const std::string log = program.ErrorText();
    EXPECT_NE(log.find("GET / 200"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /PostScoreQZ.php 200"), std::string::npos) << log;
    // What it stored survives the stop.
    plimbury_score::SqliteScoreStore reopened(folder.File("s.db"));
    EXPECT_EQ(reopened.PlayerCount(), 1);
  }
}

TEST(Program, BadFlagsPrintUsageAndExitWith2) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--port", "0"},
      {"--db", "x.db"},
      {"--port"},
      {"--port", "http", "--db", "x.db"},
      {"--port", "70000", "--db", "x.db"},
      {"--port", "0", "--db", "x.db", "--bogus", "1"},
      {"--port", "0", "--db", "x.db", "--rate-limit", "-1"},
      {"--port", "0", "--db", "x.db", "--tz", "Nowhere/Atlantis"},
      {"--port", "0", "--db", "x.db", "--tz", "../../etc/passwd"},
      {"--port", "0", "--db", "x.db", "--db-pool", "0"},
      {"--port", "0", "--db", "x.db", "--avatar-hosts", "javascript:alert(1)"},
      {"--port", "0", "--db", "x.db", "--avatar-hosts", ""},
      {"--port", "0", "--db", "x.db", "--public-base", "https://a,https://b"},
      {"--port", "0", "--db", "x.db", "--post-rate", "-3"},
      {"--port", "0", "--db", "x.db", "--trusted-proxy", ""},
      {"--port", "0", "--db", "x.db", "--request-seconds", "0"},
      {"--port", "0", "--db", "x.db", "--connections-per-address", "many"},
      {"--port", "0", "--db", "x.db", "--queue", "-1"},
      {"goals"},
      {"goals", "add", "--db", "x.db", "a;b;1;1;1;1"},
      {"goals", "add", "--kind", "quest", "--db", "x.db", "a;b;1;1;1;1"},
  };
  for (const auto& args : cases) {
    ProgramRunner program(args);
    EXPECT_EQ(program.Wait(), 2) << (args.empty() ? "(none)" : args[0] + " " + (args.size() > 1 ? args[1] : ""));
    EXPECT_NE(program.ErrorText().find("usage: plimbury-score"), std::string::npos);
  }
}

TEST(Program, GoalsAddRefusesWhatTheGameCannotReadAndTheServerServesTheRest) {
  ScratchFolder folder;
  const std::string db = folder.File("s.db");
  {
    ProgramRunner add({"goals", "add", "--kind", "mission", "--db", db, "Coins;Get coins;1;5;0;100"});
    EXPECT_EQ(add.Wait(), 0);
  }
  {
    ProgramRunner refused({"goals", "add", "--kind", "challenge", "--db", db, "w;x;RUN;0;9,1"});
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_NE(refused.ErrorText().find("min below max"), std::string::npos);
  }
  {
    ProgramRunner list({"goals", "list", "--db", db});
    EXPECT_EQ(list.Wait(), 0);
    EXPECT_EQ(list.OutputText(), "mission Coins;Get coins;1;5;0;100\n");
  }
  const std::string goals = folder.File("goals.txt");
  std::ofstream(goals) << "challenge Word;Collect;RUN;0;100,500\nchallenge broken\n";
  ProgramRunner server({"--port", "0", "--db", db, "--goals", goals});
  const int port = PortOf(server.ReadLine());
  ASSERT_GT(port, 0);
  httplib::Client client("127.0.0.1", port);
  EXPECT_EQ(client.Post("/GetMissions.php", httplib::Params{{"table", "MissionsiRun"}})->body,
            "Coins;Get coins;1;5;0;100");
  EXPECT_EQ(client.Post("/GetChallenge.php", httplib::Params{{"table", "ChallengeiRun"}})->body,
            "Word;Collect;RUN;0;100,500");
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
  EXPECT_NE(server.ErrorText().find("line 2:"), std::string::npos);
}

TEST(Program, TheGoalOfTheDayFollowsTheServersTimeZone) {
  ScratchFolder folder;
  const std::string db = folder.File("s.db");
  const std::vector<std::string> missions = {"A;a;0;1;0;100", "B;b;0;1;0;100", "C;c;0;1;0;100"};
  for (const std::string& mission : missions) {
    ProgramRunner add({"goals", "add", "--kind", "mission", "--db", db, mission});
    ASSERT_EQ(add.Wait(), 0);
  }
  // UTC+14 and UTC-12 are always on different dates, one or two days apart.
  const std::pair<const char*, int> zones[] = {{"Etc/GMT-14", 14}, {"Etc/GMT+12", -12}};
  std::vector<std::string> served;
  for (const auto& [zone, offsetHours] : zones) {
    ProgramRunner server({"--port", "0", "--db", db, "--tz", zone});
    const int port = PortOf(server.ReadLine());
    ASSERT_GT(port, 0) << zone;
    const auto dayNow = [offset = offsetHours] {
      using namespace std::chrono;
      return floor<days>(system_clock::now() + hours(offset)).time_since_epoch().count();
    };
    const auto before = dayNow();
    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post("/GetMissions.php", httplib::Params{{"table", "MissionsiRun"}});
    const auto after = dayNow();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->body == missions[static_cast<size_t>(before % 3)] ||
                reply->body == missions[static_cast<size_t>(after % 3)])
        << zone << " " << reply->body;
    served.push_back(reply->body);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
  }
  EXPECT_NE(served[0], served[1]);
}

}  // namespace
}  // namespace score_test
