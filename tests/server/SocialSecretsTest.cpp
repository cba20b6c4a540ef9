// The plimbury-score program keeps no password or token where it could be read: not in its store
// file and not in its log.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ProgramRunner.h"
#include "SocialFixture.h"

namespace score_test {
namespace {

std::string FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk, since a database file is not text. A file
  // that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SocialSecrets, PasswordsAndTokensNeverReachTheStoreFileOrTheLog) {
  ScratchFolder folder;
  // Port 0 lets the system pick a free port, so the real one has to be read from the program's
  // first line.
  ProgramRunner program({"--port", "0", "--db", folder.File("s.db"), "--rate-limit", "0", "--token-days", "30"});
  ASSERT_TRUE(program.Started());
  const std::string first = program.ReadLine();
  const size_t colon = first.rfind(':');
  ASSERT_NE(colon, std::string::npos) << first;
  httplib::Client client("127.0.0.1", std::stoi(first.substr(colon + 1)));
  const std::string password = "Sw0rdfish-Plimbury";
  const std::string wrongPassword = "Wr0ng-Plimbury-guess";

  const auto made = client.Post("/graph/accounts", "name=Quinn&password=" + password, "application/x-www-form-urlencoded");
  ASSERT_TRUE(made);
  ASSERT_EQ(made->status, 201) << made->body;
  const std::string created = Json::parse(made->body)["token"];
  // 30 days are 2592000 seconds; a minute either way allows for the time between the two clock
  // readings.
  EXPECT_NEAR(Json::parse(made->body)["expires"].get<double>(),
              static_cast<double>(std::time(nullptr) + 30 * 86400), 60);
  // A refused password is a secret too, so one is sent and looked for below.
  ASSERT_EQ(client.Post("/graph/login", "name=Quinn&password=" + wrongPassword, "application/x-www-form-urlencoded")->status, 401);
  // The lower-case name must reach the account made as "Quinn".
  const auto login = client.Post("/graph/login", "name=quinn&password=" + password, "application/x-www-form-urlencoded");
  ASSERT_EQ(login->status, 200);
  const std::string token = Json::parse(login->body)["token"];
  const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
  // The token goes in the query as well as in the header, because a log of request paths would
  // show it there.
  EXPECT_EQ(client.Get("/graph/me?fields=first_name&access_token=" + token, bearer)->status, 200);
  EXPECT_EQ(client.Post("/graph/me/scores", bearer, "score=77", "application/x-www-form-urlencoded")->status, 200);
  EXPECT_EQ(client.Post("/graph/logout", bearer, "", "application/x-www-form-urlencoded")->status, 200);

  // The files are read only after the program has ended, when its log and store are complete.
  program.Signal(SIGTERM);
  ASSERT_EQ(program.Wait(), 0);
  const std::string log = program.ErrorText();
  // Shows that requests do reach the log; in an empty log the searches below would prove nothing.
  EXPECT_NE(log.find("POST /graph/login 401"), std::string::npos) << log;
  std::string stored;
  // The whole folder is read, so files SQLite may leave beside the database are searched as well.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) stored += FileBytes(entry.path());
  ASSERT_NE(stored.find("Quinn"), std::string::npos);  // the file is the one that was written
  for (const std::string& secret : {password, wrongPassword, created, token}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace score_test
