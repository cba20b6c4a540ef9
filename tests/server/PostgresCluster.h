#pragma once
// A private PostgreSQL cluster for the tests: initdb into a temporary folder, pg_ctl start with its
// socket in that folder (no TCP), a fresh database per test, and everything removed at exit. Run as
// root, the server runs as the postgres user (it refuses root). Without Debian's binaries the
// PostgreSQL tests skip with the reason. PLIMBURY_TEST_POSTGRES_ROOT names another folder of
// versions than /usr/lib/postgresql (an empty one shows the skip).
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <pqxx/pqxx>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace score_test {

class PostgresCluster {
 public:
  // The process's cluster, started on first use; nullptr (with Problem() set) when it cannot be.
  static PostgresCluster* Shared() {
    static std::once_flag once;
    static std::unique_ptr<PostgresCluster> cluster;
    std::call_once(once, [] {
      cluster.reset(new PostgresCluster());
      if (!cluster->problem_.empty()) {
        ProblemText() = cluster->problem_;
        cluster.reset();
      }
    });
    return cluster.get();
  }
  static const std::string& Problem() { return ProblemText(); }

  ~PostgresCluster() {
    if (started_) Run({Binary("pg_ctl"), "-D", data_, "-m", "immediate", "-w", "stop"});
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // A new empty database; its address for --db.
  std::string NewDatabase() {
    static std::atomic<int> counter{0};
    const std::string name = "t" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    pqxx::connection admin(Address("postgres"));
    pqxx::nontransaction work(admin);
    work.exec("CREATE DATABASE " + work.quote_name(name));
    return Address(name);
  }

  std::string Address(const std::string& database) const {
    return "postgresql://plimbury@/" + database + "?host=" + socketFolder_ + "&port=" + std::to_string(port_);
  }

 private:
  static std::string& ProblemText() {
    static std::string text;
    return text;
  }

  PostgresCluster() {
    bin_ = FindBin();
    if (bin_.empty()) {
      problem_ = "no PostgreSQL server binaries under " + Root() + "/*/bin (install postgresql)";
      return;
    }
    char pattern[] = "/tmp/plimbury-pg-XXXXXX";
    if (!mkdtemp(pattern)) {
      problem_ = "cannot make a temporary folder";
      return;
    }
    folder_ = pattern;
    data_ = folder_ + "/data";
    socketFolder_ = folder_;
    if (geteuid() == 0) {
      // The server will not run as root: hand the folder to the postgres user and run as it.
      const passwd* user = getpwnam("postgres");
      if (!user) {
        problem_ = "running as root and there is no postgres user to run the server as";
        return;
      }
      if (chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
        problem_ = "cannot give the temporary folder to the postgres user";
        return;
      }
      runAs_ = "postgres";
    }
    port_ = FreePort();
    if (!Run({Binary("initdb"), "-D", data_, "-U", "plimbury", "-A", "trust", "-E", "UTF8", "--locale=C", "-N"})) {
      problem_ = "initdb failed: " + LogText();
      return;
    }
    const std::string options = "-p " + std::to_string(port_) + " -k " + socketFolder_ +
                                " -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
    if (!Run({Binary("pg_ctl"), "-D", data_, "-l", folder_ + "/server.log", "-o", options, "-w", "start"})) {
      problem_ = "pg_ctl start failed: " + LogText();
      return;
    }
    started_ = true;
  }

  static std::string Root() {
    const char* root = std::getenv("PLIMBURY_TEST_POSTGRES_ROOT");
    return root && *root ? root : "/usr/lib/postgresql";
  }

  static std::string FindBin() {
    std::vector<std::filesystem::path> found;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Root(), ignored)) {
      if (std::filesystem::exists(entry.path() / "bin" / "pg_ctl", ignored)) found.push_back(entry.path() / "bin");
    }
    if (found.empty()) return {};
    // The newest version installed.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
      return std::stoi(a.parent_path().filename().string()) < std::stoi(b.parent_path().filename().string());
    });
    return found.back().string();
  }

  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
    close(probe);
    return port > 0 ? port : 54329;
  }

  std::string Binary(const char* name) const { return bin_ + "/" + name; }

  // Runs a cluster tool (as the postgres user when we are root), its output into the folder's log.
  bool Run(std::vector<std::string> args) const {
    if (!runAs_.empty()) args.insert(args.begin(), {"/usr/sbin/runuser", "-u", runAs_, "--"});
    const std::string log = folder_ + "/tools.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string LogText() const {
    std::string text;
    if (FILE* file = std::fopen((folder_ + "/tools.log").c_str(), "r")) {
      char buffer[4096];
      const size_t read = std::fread(buffer, 1, sizeof buffer, file);
      text.assign(buffer, read);
      std::fclose(file);
    }
    return text;
  }

  std::string problem_, bin_, folder_, data_, socketFolder_, runAs_;
  int port_ = 0;
  bool started_ = false;
};

}  // namespace score_test
