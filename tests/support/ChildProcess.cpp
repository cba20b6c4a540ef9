/*
 * Runs a program as a child process, collects what it writes to its error stream and reports how
 * it ended. The constructor forks and keeps the reading end of a pipe; Wait alternates between
 * emptying that pipe and asking for the exit status. ErrorLines works on the text gathered so far,
 * so it is complete only after Wait. A child that has not been waited for is killed by the
 * destructor.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace plimbury_test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, ChildOptions options) {
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  // Built before the fork, since the child may not allocate. The pointers lead into the strings of
  // all, which must not change any more.
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int err[2];
  // Both ends close at exec; the copy that dup2 puts on descriptor 2 does not inherit the flag and
  // stays open.
  if (pipe2(err, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // Only async-signal-safe calls until exec.
    dup2(err[1], 2);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 1);
    if (options.fileSizeLimit) {
      signal(SIGXFSZ, SIG_IGN);  // a write past the cap fails with an error, as on a full disk
      rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit), static_cast<rlim_t>(*options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (options.user && geteuid() == 0) {
      // The group goes first: after setuid the process has no right to change it.
      if (setgid(*options.user) != 0 || setuid(*options.user) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(err[1]);
  errorFd_ = err[0];
  // Lets the read loop in Drain stop once the pipe is empty instead of blocking.
  fcntl(errorFd_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (errorFd_ >= 0) close(errorFd_);
}

void ChildProcess::Kill(int signal) {
  if (pid_ > 0 && !ended_) kill(pid_, signal);
}

void ChildProcess::Drain(int timeoutMs) {
  if (errorFd_ < 0) return;
  pollfd poller{errorFd_, POLLIN, 0};
  if (poll(&poller, 1, timeoutMs) <= 0) return;
  char buffer[4096];
  ssize_t got;
  while ((got = read(errorFd_, buffer, sizeof buffer)) > 0) errorText_.append(buffer, static_cast<size_t>(got));
}

int ChildProcess::Wait(int timeoutMs) {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (!ended_) {
    // A full pipe would block the child, so it is emptied while waiting.
    Drain(10);
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      ended_ = true;
      // Death by a signal is reported as in a shell: signal 9 gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      ended_ = true;
      status_ = -1;
      break;
    }
  }
  // Fetches what the child wrote between the last read and its end.
  Drain(0);
  return status_;
}

std::vector<std::string> ChildProcess::ErrorLines() const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < errorText_.size()) {
    size_t end = errorText_.find('\n', start);
    if (end == std::string::npos) end = errorText_.size();
    std::string line = errorText_.substr(start, end - start);
    if (line.rfind("error: ", 0) == 0) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace plimbury_test
