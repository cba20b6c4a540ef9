/*
 * Ties child programs to the lifetime of C++ objects: a constructor starts the program, and the
 * destructor stops it and collects its exit. ServiceProcess does the spawning and holds the pipes,
 * and the two service classes are built on it. RoomsService learns its port from the first line
 * the child prints, while PrivateRedis picks a port beforehand and tries it until a connection
 * succeeds. A failed start shows as an empty Url() or a false Up(), which a test checks before
 * going on.
 */
#pragma once
// The real rooms service (plimbury-rooms, built beside the tests) on a free loopback port, stopped
// when the fixture ends; and a private redis-server for the scale-out test.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ProgramBeside.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the same
// environment, PATH included.
extern char** environ;

namespace plimbury_test {

class ServiceProcess {
 public:
  // With stopWithStdin the child's stdin is a pipe this process holds: if the test dies without
  // stopping the child, the pipe closes and a child that watches it ends too.
  ServiceProcess(const std::string& program, std::vector<std::string> args, bool quiet = false, bool stopWithStdin = false) {
    int out[2];
    int in[2] = {-1, -1};
    // Close-on-exec keeps the pipe ends out of every spawned program. The copies made by dup2 onto
    // 0 and 1 lose that flag, so the child keeps just those. A leaked write end of the stdin pipe
    // would keep it open after this process dies.
    if (pipe2(out, O_CLOEXEC) != 0) return;
    if (stopWithStdin && pipe2(in, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stopWithStdin) posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // By convention the first argument is the program itself. It is inserted before the pointers
    // are taken, since argv points into these strings and they must not move afterwards.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // A name without a slash is looked up in PATH. On failure pid_ goes back to -1, so the
    // destructor signals nothing.
    if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, reading reports end of file once the child exits, and
    // FirstLine can give up early.
    close(out[1]);
    out_ = out[0];
    if (stopWithStdin) {
      close(in[0]);
      in_ = in[1];
    }
  }
  ~ServiceProcess() {
    if (pid_ > 0) {
      // Asks politely first. The child gets 3 s to end, checked every 10 ms, and is then killed.
      // waitpid also collects the exit status, so no zombie is left.
      kill(pid_, SIGTERM);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
          kill(pid_, SIGKILL);
          waitpid(pid_, nullptr, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    if (out_ >= 0) close(out_);
    if (in_ >= 0) close(in_);
  }
  // A copy would signal the same process and close the same descriptors a second time.
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  // The first line of standard output, empty when none came in time.
  std::string FirstLine(int timeoutMs = 10000) {
    // Meant to be called once: what was read after the newline is thrown away.
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
      // Waiting in slices of 100 ms lets the loop check its deadline even when the child prints
      // nothing.
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t got = read(out_, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<size_t>(got));
    }
    const size_t newline = text.find('\n');
    return newline == std::string::npos ? std::string() : text.substr(0, newline);
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int in_ = -1;
};

// The rooms service with its test control on; Url() is empty when it did not start.
class RoomsService {
 public:
  explicit RoomsService(std::vector<std::string> extra = {}) {
    // Port 0 lets the system choose a free port, so the real one has to be read from the output.
    // The stdin option goes with the last true below, which makes the pipe.
    std::vector<std::string> args{"--port", "0", "--test-control", "--stop-with-stdin"};
    args.insert(args.end(), extra.begin(), extra.end());
    process_ = std::make_unique<ServiceProcess>(ProgramBeside("plimbury-rooms"), args, true, true);
    const std::string line = process_->FirstLine();
    const size_t colon = line.rfind(':');
    if (line.rfind("listening on ", 0) == 0 && colon != std::string::npos) url_ = "http://127.0.0.1:" + line.substr(colon + 1) + "/";
  }
  const std::string& Url() const { return url_; }

 private:
  std::unique_ptr<ServiceProcess> process_;
  std::string url_;
};

inline bool HaveProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string paths = path ? path : "";
  size_t start = 0;
  // For "/usr/bin:/bin" the first colon is at 8, so the second folder starts at 9. Empty entries
  // are skipped, and an unset PATH finds nothing.
  while (start <= paths.size()) {
    const size_t end = paths.find(':', start);
    const std::string folder = paths.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!folder.empty() && access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace plimbury_test

namespace plimbury_test {

// A loopback port that was free a moment ago.
inline int FreeLoopbackPort() {
  // Binding with port 0 makes the system pick one, and getsockname tells which. Closing the socket
  // releases it, so the number is not reserved. The result is 0 when this fails.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(probe);
  return port;
}

inline bool AcceptsConnections(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool up = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return up;
}

// A redis-server of the test's own, on a free port, keeping nothing on disk.
class PrivateRedis {
 public:
  explicit PrivateRedis(const std::filesystem::path& folder) : port_(FreeLoopbackPort()) {
    process_ = std::make_unique<ServiceProcess>("redis-server",
        std::vector<std::string>{"--port", std::to_string(port_), "--bind", "127.0.0.1", "--dir", folder.string(),
                                 "--save", "", "--appendonly", "no"}, true);
    // Up to 200 tries with 25 ms between them, so about 5 s at most. up_ stays false if no
    // connection succeeded.
    for (int i = 0; i < 200 && !up_; ++i) {
      up_ = AcceptsConnections(port_);
      if (!up_) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
  bool Up() const { return up_; }
  std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

 private:
  int port_;
  bool up_ = false;
  std::unique_ptr<ServiceProcess> process_;
};

}  // namespace plimbury_test
