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

// A fixed pool of serving threads that counts the connections waiting for one.
class CountingThreadPool final : public httplib::TaskQueue {
 public:
  CountingThreadPool(size_t threads, std::atomic<int>& waiting) : pool_(threads), waiting_(waiting) {}
  void enqueue(std::function<void()> task) override;
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
  std::atomic<int>& waiting_;
};

class KeepAliveServer : public httplib::Server {
 public:
  // serving(fd, true) when a thread takes a connection, serving(fd, false) before it closes it.
  using ServingHook = std::function<void(int fd, bool serving)>;

  KeepAliveServer(KeepAliveLimits limits, int threads, ServingHook serving);

  // Called from the logger of the request in progress (same thread): the answer asks to close, so
  // the rest of the connection is not read as requests.
  static void CloseAfterThisAnswer();

 private:
  bool process_and_close_socket(socket_t sock) override;

  KeepAliveLimits limits_;
  ServingHook serving_;
  std::atomic<int> waiting_{0};
};

}  // namespace plimbury_score
