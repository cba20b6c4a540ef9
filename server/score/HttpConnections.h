#pragma once
// The server's own connection loop around the HTTP library's request parser and routes. The library
// reads each request through a stream it makes anew per request, so bytes of a next request that
// arrived in the same read (pipelining) were lost. Here one stream with one buffer lives as long as
// the connection: every request sent is answered, in order, and the connection is kept alive.
//  - The whole request (head, body and answer) has a deadline; an idle connection waits for its
//    next request at most the idle time, and gives its thread up at once when another connection
//    is waiting for one.
//  - Answers are gathered and sent in one write when no further request is already buffered.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>

namespace plimbury_score {

struct KeepAliveLimits {
  std::chrono::milliseconds requestDeadline{10'000};  // head, body and answer of one request
  std::chrono::milliseconds idle{5'000};              // between two requests of one connection
  size_t requestsPerConnection = 1000;
};

// Who wants a serving thread: connections waiting for one, and the threads busy. An idle connection
// gives its thread up only for a connection no free thread will take and no other idle one has
// already made way for, so one new connection never empties every idle one.
class ThreadDemand {
 public:
  explicit ThreadDemand(int threads) : threads_(threads) {}
  void Queued() { waiting_.fetch_add(1); }
  void Started();
  void Finished() { busy_.fetch_sub(1); }
  // True when this idle connection should make way (and it is then counted as having done so).
  bool ClaimTurn();

 private:
  const int threads_;
  std::atomic<int> waiting_{0};
  std::atomic<int> busy_{0};
  std::atomic<int> promised_{0};  // idle connections closed for waiting ones not started yet
};

// A fixed pool of serving threads that tells the demand what it runs.
class CountingThreadPool final : public httplib::TaskQueue {
 public:
  CountingThreadPool(size_t threads, ThreadDemand& demand) : pool_(threads), demand_(demand) {}
  void enqueue(std::function<void()> task) override;
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
  ThreadDemand& demand_;
};

class KeepAliveServer : public httplib::Server {
 public:
  // What a connection is doing: taken by a thread, waiting for its next request, in a request, or
  // about to be closed.
  enum class ConnectionState { taken, idle, busy, closing };
  using ServingHook = std::function<void(int fd, ConnectionState state)>;

  KeepAliveServer(KeepAliveLimits limits, int threads, ServingHook serving);

  // Called from the logger of the request in progress (same thread): the answer asks to close, so
  // the rest of the connection is not read as requests.
  static void CloseAfterThisAnswer();

 private:
  bool process_and_close_socket(socket_t sock) override;

  KeepAliveLimits limits_;
  ServingHook serving_;
  ThreadDemand demand_;
};

}  // namespace plimbury_score
