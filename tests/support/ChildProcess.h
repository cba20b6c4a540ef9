#pragma once
// Runs a program as a child process with its standard error kept, optionally under the limits a
// player's machine can put on it: a cap on file sizes (a disk that refuses writes) or another user.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace plimbury_test {

struct ChildOptions {
  std::optional<long> fileSizeLimit;  // bytes any file may reach; writes past it fail
  std::optional<uid_t> user;          // run as this user (and its group), when started as root
};

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args, ChildOptions options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  void Kill(int signal);
  // Waits for the end; the exit status, 128 + the signal that ended it, or -1 past the time (then it is killed).
  int Wait(int timeoutMs = 30000);
  // Everything it wrote to standard error (complete once Wait returned).
  const std::string& ErrorText() const { return errorText_; }
  // The lines of ErrorText that start with "error: ".
  std::vector<std::string> ErrorLines() const;

 private:
  void Drain(int timeoutMs);

  pid_t pid_ = -1;
  int errorFd_ = -1;
  bool ended_ = false;
  int status_ = -1;
  std::string errorText_;
};

}  // namespace plimbury_test
