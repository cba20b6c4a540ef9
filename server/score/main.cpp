// plimbury-score: the score boards, daily goals and social service of the game, over HTTP.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <thread>

#include "score/CommandLine.h"
#include "score/GoalFile.h"
#include "score/Passwords.h"
#include "score/ScoreServer.h"
#include "score/ServerStore.h"

using namespace plimbury_score;

namespace {

// Lists the goals or adds one, and returns the exit code. A goal already stored counts as success,
// so adding can be repeated from a script; a badly formed one is refused with 1 before it reaches
// the store.
int RunGoals(const GoalsCommand& command) {
  const std::unique_ptr<ServerStore> opened = OpenStore(command.db, 1);
  ServerStore& store = *opened;
  if (!command.add) {
    for (const GoalKind kind : {GoalKind::mission, GoalKind::challenge}) {
      for (const std::string& text : store.Goals(kind)) std::cout << GoalKindName(kind) << ' ' << text << '\n';
    }
    return 0;
  }
  const std::string problem = GoalFormatProblem(command.kind, command.text);
  if (!problem.empty()) {
    std::cerr << "refused " << GoalKindName(command.kind) << " \"" << command.text << "\": " << problem << '\n';
    return 1;
  }
  if (!store.AddGoal(command.kind, command.text)) {
    std::cout << GoalKindName(command.kind) << " already there\n";
    return 0;
  }
  std::cout << "added " << GoalKindName(command.kind) << '\n';
  return 0;
}

int Serve(const ServeCommand& command) {
  // The goal of the day follows this zone through localtime; set before any thread starts.
  if (!command.tz.empty()) {
    // The last argument replaces any TZ already in the environment, so the command line wins.
    setenv("TZ", command.tz.c_str(), 1);
    tzset();
  }
  // SIGTERM and SIGINT are taken by one waiting thread, never by a serving one mid-request.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // New threads inherit this mask, so it must be set before OpenStore and the server can start
  // any. A stop signal that comes during start-up stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Without this, writing to a connection the client has closed could end the whole process; now
  // the write just fails.
  signal(SIGPIPE, SIG_IGN);

  ServerOptions options;
  options.listenAddress = command.listen;
  options.port = command.port;
  options.rateLimit = command.rateLimit;
  options.threads = command.threads;
  options.defaultGoals = command.defaultGoals;
  options.tokenDays = command.tokenDays;
  options.publicBase = command.publicBase;
  options.avatarHosts = command.avatarHosts;
  options.trustedProxy = command.trustedProxy;
  options.playerPostRate = command.postsPerMinute / 60;
  options.requestSeconds = command.requestSeconds;
  options.connectionsPerAddress = command.connectionsPerAddress;
  options.queueLimit = command.queueLimit;
  options.verifiedOnly = command.verifiedOnly;
  options.logRequests = !command.quiet;
  options.boardCapacity = static_cast<size_t>(command.boardCache);
  options.replays.game = command.game;
  options.replays.folder = command.replaysDir;
  // A database file named scores.db gets the folder scores.db.replays. A postgres address gives no
  // file name to build on, so the folder stays empty and the next line warns.
  if (options.replays.folder.empty() && !command.db.starts_with("postgres")) options.replays.folder = command.db + ".replays";
  if (options.replays.folder.empty()) std::cerr << "replays are not checked: no --replays-dir\n";
  options.replays.workers = command.replayWorkers;
  options.replays.seconds = command.replaySeconds;
  options.replays.queue = static_cast<size_t>(command.replayQueue);
  if (!command.goals.empty()) {
    GoalFileContents contents;
    std::string error;
    // An unreadable goal file stops the start, while problems inside a readable one are reported
    // and the rest is served.
    if (!ReadGoalFile(command.goals, contents, error)) {
      std::cerr << error << '\n';
      return 1;
    }
    for (const std::string& problem : contents.problems)
      std::cerr << command.goals << ": " << problem << " (not served)\n";
    options.fileGoals = std::move(contents.goals);
  }

  // Declared before the server, which uses it by reference, so it is destroyed after the server.
  const std::unique_ptr<ServerStore> store = OpenStore(command.db, command.dbPool);
  ScoreServer server(*store, std::move(options));
  const int port = server.Bind();
  if (port < 0) {
    std::cerr << "cannot listen on " << command.listen << ':' << command.port << '\n';
    return 1;
  }
  // The port shown is the one Bind returned, and endl flushes it, so a program reading the output
  // sees it before Run blocks.
  std::cout << "listening on " << command.listen << ':' << port << std::endl;

  // The lambda borrows stopSignals and server by reference; the join below keeps both alive until
  // it ends.
  std::thread stopper([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
  });
  const bool served = server.Run();
  // Run() also ends when listening fails; wake the waiting thread so it can be joined.
  if (!served) kill(getpid(), SIGTERM);
  stopper.join();
  std::cerr << (served ? "stopped" : "listening failed") << '\n';
  return served ? 0 : 1;
}

}  // namespace

// Exit code 2 means a bad command line, 1 a failure at start or while running, 0 success.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto line = ParseCommandLine(args, error);
  if (!line) {
    std::cerr << "plimbury-score: " << error << '\n' << kUsage;
    return 2;
  }
  if (!StartCrypto()) {
    std::cerr << "plimbury-score: the cryptography library cannot start\n";
    return 1;
  }
  // Errors thrown while opening the store or serving end here as one line on stderr and exit code
  // 1.
  try {
    switch (line->mode) {
      case CommandLine::Mode::help:
        std::cout << kUsage;
        return 0;
      case CommandLine::Mode::goals:
        return RunGoals(line->goals);
      case CommandLine::Mode::serve:
        return Serve(line->serve);
    }
  } catch (const std::exception& failure) {
    std::cerr << "plimbury-score: " << failure.what() << '\n';
    return 1;
  }
  // Reached only if mode holds none of the three listed values.
  return 1;
}
