/*
 * Serves each accepted connection on one pool thread, answering several requests in turn over a
 * buffered stream with a deadline per request. KeepAliveServer runs the loop and reports each
 * change of state to the serving hook. CountingThreadPool feeds ThreadDemand, which tells idle
 * connections when to give their thread to a queued one. Output is gathered in the stream, so it
 * must be flushed before waiting for input and before the socket closes.
 */
#include "score/HttpConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace plimbury_score {

namespace {

using Clock = std::chrono::steady_clock;

// Idle connections look this often whether the server stops or another connection waits.
constexpr auto kIdleSlice = std::chrono::milliseconds(50);
constexpr size_t kReadBytes = 16 * 1024;
constexpr size_t kFlushBytes = 64 * 1024;

// Per thread, because a connection stays on one pool thread: code that runs while a request is
// processed there sets the flag that the loop reads afterwards.
thread_local bool closeAfterAnswer = false;

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1'000'000));
}

bool AddressText(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  } else {
    return false;
  }
  ip = text;
  return true;
}

// One connection's bytes both ways. Reads come from a buffer kept across requests; writes are
// gathered and flushed before waiting for more input, so a 100-continue still goes out first.
class ConnectionStream final : public httplib::Stream {
 public:
  // Addresses are read once and kept; if a lookup fails, the text stays empty and the port 0.
  explicit ConnectionStream(int fd) : fd_(fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressText(address, peerIp_, peerPort_);
    size = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressText(address, localIp_, localPort_);
    out_.reserve(4096);
  }

  void StartRequest(Clock::time_point deadline) { deadline_ = deadline; }
  bool Failed() const { return failed_; }
  bool HasBuffered() const { return begin_ < end_; }

  // True when a request's first bytes are here; false on close, the idle time, a stop or yield().
  bool WaitForRequest(Clock::time_point idleUntil, const std::function<bool()>& giveUp) {
    // A client may send its next request along with the last one, and bytes already in the buffer
    // would not make poll report anything.
    if (HasBuffered()) return true;
    if (!Flush()) return false;
    while (true) {
      if (giveUp()) return false;
      const auto slice = std::min(idleUntil, Clock::now() + kIdleSlice);
      const int ready = Poll(POLLIN, slice);
      if (ready < 0) return false;
      if (ready > 0) return Fill();
      if (Clock::now() >= idleUntil) return false;
    }
  }

  bool Flush() {
    size_t sent = 0;
    while (sent < out_.size()) {
      if (Poll(POLLOUT, deadline_) <= 0) return Fail();
      // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
      // would end the process.
      const ssize_t wrote = ::send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL);
      if (wrote < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (wrote <= 0) return Fail();
      sent += static_cast<size_t>(wrote);
    }
    out_.clear();
    return true;
  }

  bool is_readable() const override { return HasBuffered() || Poll(POLLIN, deadline_) > 0; }
  bool is_writable() const override { return Poll(POLLOUT, deadline_) > 0; }

  ssize_t read(char* ptr, size_t size) override {
    if (!HasBuffered()) {
      if (!Flush()) return -1;
      if (Poll(POLLIN, deadline_) <= 0) return Fail(), -1;
      // A clean end reads as 0 and an error as -1, though both mark the stream failed.
      if (!Fill()) return eof_ ? 0 : -1;
    }
    const size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, in_ + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (failed_) return -1;
    // Reports success once the bytes are gathered; a failed send shows up at a later flush.
    out_.append(ptr, size);
    if (out_.size() >= kFlushBytes && !Flush()) return -1;
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = peerIp_;
    port = peerPort_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = localIp_;
    port = localPort_;
  }
  socket_t socket() const override { return fd_; }

 private:
  bool Fail() {
    failed_ = true;
    return false;
  }

  // >0 ready, 0 past the deadline, <0 broken.
  int Poll(short events, Clock::time_point until) const {
    while (true) {
      pollfd one{fd_, events, 0};
      const int ready = ::poll(&one, 1, MillisecondsUntil(until));
      if (ready < 0 && errno == EINTR) continue;
      // POLLHUP is not counted as broken, since bytes sent before the client closed may still be
      // there to read.
      if (ready > 0 && (one.revents & (POLLERR | POLLNVAL))) return -1;
      return ready;
    }
  }

  // Overwrites the buffer, so call it only when everything in it has been read.
  bool Fill() {
    begin_ = 0;
    end_ = 0;
    while (true) {
      const ssize_t got = ::recv(fd_, in_, sizeof in_, 0);
      if (got > 0) {
        end_ = static_cast<size_t>(got);
        return true;
      }
      if (got < 0 && errno == EINTR) continue;
      if (got == 0) eof_ = true;
      return Fail();
    }
  }

  int fd_;
  char in_[kReadBytes];
  size_t begin_ = 0;
  size_t end_ = 0;
  std::string out_;
  // Already due until StartRequest moves it. The first wait has nothing to flush, so it does not
  // depend on this.
  Clock::time_point deadline_ = Clock::now();
  bool failed_ = false;
  bool eof_ = false;
  std::string peerIp_, localIp_;
  int peerPort_ = 0, localPort_ = 0;
};

}  // namespace

void ThreadDemand::Started() {
  // Raised before waiting_ drops, so the task is briefly counted in both rather than in neither.
  busy_.fetch_add(1);
  waiting_.fetch_sub(1);
  int promised = promised_.load();
  // A failed exchange reloads promised, and the test above zero keeps the count from going
  // negative when no turn was promised.
  while (promised > 0 && !promised_.compare_exchange_weak(promised, promised - 1)) {
  }
}

// True tells the caller to give up its thread. Each claim covers one waiting connection: with 3
// waiting, 1 promised and all threads busy, two more callers get true and the next gets false, so
// idle connections are not all dropped for one newcomer.
bool ThreadDemand::ClaimTurn() {
  int promised = promised_.load();
  while (waiting_.load() > promised && busy_.load() >= threads_) {
    if (promised_.compare_exchange_weak(promised, promised + 1)) return true;
  }
  return false;
}

void CountingThreadPool::enqueue(std::function<void()> task) {
  // Counted before the pool can run the task, so Started never lowers a count not yet raised.
  demand_.Queued();
  pool_.enqueue([this, task = std::move(task)] {
    demand_.Started();
    task();
    demand_.Finished();
  });
}

KeepAliveServer::KeepAliveServer(KeepAliveLimits limits, int threads, ServingHook serving)
    : limits_(limits), serving_(std::move(serving)), demand_(std::max(1, threads)) {
  const size_t count = static_cast<size_t>(std::max(1, threads));
  new_task_queue = [this, count] { return new CountingThreadPool(count, demand_); };
  // What the answers' Keep-Alive header tells clients.
  set_keep_alive_max_count(limits_.requestsPerConnection);
  // Whole seconds, at least 1: an idle time of 500 ms would otherwise be announced as 0.
  set_keep_alive_timeout(std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits_.idle).count()));
}

void KeepAliveServer::CloseAfterThisAnswer() { closeAfterAnswer = true; }

bool KeepAliveServer::process_and_close_socket(socket_t sock) {
  const auto tell = [this, sock](ConnectionState state) {
    if (serving_) serving_(sock, state);
  };
  tell(ConnectionState::taken);
  bool answered = true;
  {
    ConnectionStream stream(sock);
    // The library resets its listening socket when the server stops, which ends waiting
    // connections within one slice.
    const std::function<bool()> stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
    const std::function<bool()> stoppingOrWanted = [this] {
      return svr_sock_ == INVALID_SOCKET || demand_.ClaimTurn();
    };
    // The first request may have waited in the queue: it gets the whole deadline to arrive.
    auto idleUntil = Clock::now() + std::max(limits_.idle, limits_.requestDeadline);
    for (size_t left = limits_.requestsPerConnection; left > 0; --left) {
      // Another connection waiting for a thread takes this one's over when it is idle.
      const bool first = left == limits_.requestsPerConnection;
      if (!first) tell(ConnectionState::idle);
      // The first wait ignores the demand for threads, so a new connection is not dropped before
      // it has had its chance to ask.
      const bool asked = stream.WaitForRequest(idleUntil, first ? stopping : stoppingOrWanted);
      if (!first) tell(ConnectionState::busy);
      if (!asked) break;
      stream.StartRequest(Clock::now() + limits_.requestDeadline);
      // The flag outlives a request and even a connection on this thread, so an old value would
      // close the wrong one.
      closeAfterAnswer = false;
      bool connectionClosed = false;
      // The second argument is true on the last permitted request, so the answer can announce the
      // close.
      answered = process_request(stream, left == 1, connectionClosed, nullptr);
      if (!answered || connectionClosed || closeAfterAnswer || stream.Failed()) break;
      idleUntil = Clock::now() + limits_.idle;
    }
    // The last answer may still be gathered in the stream, and must go out before the socket is
    // shut down.
    stream.Flush();
  }
  // Told before the close: afterwards the number could belong to a new connection, and this report
  // would wipe that one's mark.
  tell(ConnectionState::closing);
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return answered;
}

}  // namespace plimbury_score
