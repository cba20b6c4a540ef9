#pragma once
// Watches the server's open connections from a thread of its own, because the HTTP library gives
// no hold of an accepted socket and times out each read only, so a client sending one byte a
// second would keep a serving thread forever. Every quarter second it lists the process's sockets
// on the server's port and shuts down (the serving thread then sees the end and closes) each that:
//  - has waited longer than the deadline for a serving thread (a served connection keeps the
//    deadline of each of its requests itself),
//  - is past the cap of connections for its client key (IPv4 address or IPv6 /64), idle kept-alive
//    ones first, then the newest,
//  - is past the cap for all addresses (the serving threads plus the queue), in the same order.
#include <atomic>
#include <chrono>
#include <memory>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace plimbury_score {

struct ConnectionLimits {
  std::chrono::milliseconds deadline{10'000};
  int perAddress = 32;
  int total = 64 + 256;
};

class ConnectionWatch {
 public:
  explicit ConnectionWatch(ConnectionLimits limits) : limits_(limits) {}
  ~ConnectionWatch() { Stop(); }
  ConnectionWatch(const ConnectionWatch&) = delete;
  ConnectionWatch& operator=(const ConnectionWatch&) = delete;

  // Watches the connections accepted on this local port; from any thread.
  void Start(int localPort);
  void Stop();
  // A serving thread took the connection (true) or is about to close it (false).
  void Serving(int fd, bool serving);
  // A served connection waits for its next request (true) or is in one (false). Past a cap, idle
  // connections are cut before any busy one.
  void Idle(int fd, bool idle);
  // One pass, also what the thread runs; the number of connections shut down.
  int Sweep(std::chrono::steady_clock::time_point now);

 private:
  ConnectionLimits limits_;
  int port_ = 0;
  std::unordered_map<uint64_t, std::chrono::steady_clock::time_point> firstSeen_;  // by socket inode
  std::mutex servingMutex_;
  std::unordered_set<int> serving_;
  static constexpr int kIdleSlots = 65536;  // by descriptor; one above counts as busy
  std::unique_ptr<std::atomic<bool>[]> idle_{new std::atomic<bool>[kIdleSlots]()};
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
};

}  // namespace plimbury_score
