/*
 * Keeps a table of when each socket on the served port was first seen and, on a timer thread,
 * shuts down those that wait too long or exceed a cap. Start records the port and runs the thread,
 * which calls Sweep until Stop wakes and joins it. Serving threads report through Serving and
 * Idle, and Sweep reads those marks to spare served connections from the deadline and to cut idle
 * ones first. The marks are indexed by descriptor number, which the system reuses, so first-seen
 * times are kept by inode instead.
 */
#include "score/ConnectionWatch.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "score/HttpLimits.h"

namespace plimbury_score {

namespace {

constexpr auto kSweepEvery = std::chrono::milliseconds(250);

struct Open {
  int fd;
  uint64_t inode;
  std::string key;
  std::chrono::steady_clock::time_point since;
  bool idle = false;
};

// The local port and the client's address text of a connected socket; false for anything else.
bool Peer(int fd, int& localPort, std::string& address) {
  sockaddr_storage local{}, peer{};
  socklen_t localSize = sizeof local, peerSize = sizeof peer;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) return false;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) return false;
  char text[INET6_ADDRSTRLEN] = {};
  if (local.ss_family == AF_INET && peer.ss_family == AF_INET) {
    localPort = ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
  } else if (local.ss_family == AF_INET6 && peer.ss_family == AF_INET6) {
    localPort = ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr, text, sizeof text);
  } else {
    return false;
  }
  address = text;
  return true;
}

}  // namespace

void ConnectionWatch::Start(int localPort) {
  // Assigning to a std::thread that is still joinable ends the process, so an earlier thread is
  // joined first.
  Stop();
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
    port_ = localPort;
  }
  thread_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kSweepEvery, [this] { return stopping_; })) {
      // Released during the pass so Stop can set the flag meanwhile; its join then waits for this
      // pass to end.
      lock.unlock();
      Sweep(std::chrono::steady_clock::now());
      lock.lock();
    }
  });
}

void ConnectionWatch::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the change cannot fall between the thread's test of the flag and its
    // sleep and be missed.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ConnectionWatch::Idle(int fd, bool idle) {
  if (fd >= 0 && fd < kIdleSlots) idle_[fd].store(idle, std::memory_order_relaxed);
}

void ConnectionWatch::Serving(int fd, bool serving) {
  // Clears a mark left by an earlier connection that had the same descriptor number.
  Idle(fd, false);
  std::lock_guard lock(servingMutex_);
  if (serving) serving_.insert(fd);
  else serving_.erase(fd);
}

int ConnectionWatch::Sweep(std::chrono::steady_clock::time_point now) {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return 0;
  std::vector<Open> open;
  while (const dirent* entry = readdir(folder)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    // Skips "." and "..", which are not numbers, and the descriptor that this listing itself
    // opened.
    if (end == entry->d_name || *end != '\0' || fd == dirfd(folder)) continue;
    struct stat info{};
    if (fstat(static_cast<int>(fd), &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
    int localPort = 0;
    std::string address;
    // Accepted connections share the listening port; the process's own client sockets do not.
    if (!Peer(static_cast<int>(fd), localPort, address) || localPort != port_) continue;
    const uint64_t inode = static_cast<uint64_t>(info.st_ino);
    // try_emplace keeps the time stored by an earlier pass, so waiting is counted from the first
    // sighting.
    const auto since = firstSeen_.try_emplace(inode, now).first->second;
    open.push_back({static_cast<int>(fd), inode, ClientKey(address, {}, {}), since});
  }
  closedir(folder);
  // Forget the sockets that are gone, so the table follows what is open.
  std::erase_if(firstSeen_, [&](const auto& seen) {
    return std::none_of(open.begin(), open.end(), [&](const Open& o) { return o.inode == seen.first; });
  });
  const auto isServing = [this](int fd) {
    std::lock_guard lock(servingMutex_);
    return serving_.count(fd) > 0;
  };
  // Kept first: busy connections, oldest first; idle kept-alive ones come last, so a cap cuts them.
  const auto idle = [this](int fd) { return fd >= 0 && fd < kIdleSlots && idle_[fd].load(std::memory_order_relaxed); };
  // Copied before sorting: serving threads may change the marks meanwhile, and the sort needs an
  // order that stays the same throughout.
  for (Open& connection : open) connection.idle = idle(connection.fd);
  std::sort(open.begin(), open.end(), [](const Open& a, const Open& b) {
    return a.idle != b.idle ? b.idle : a.since < b.since;
  });
  std::unordered_map<std::string, int> perKey;
  int kept = 0, shut = 0;
  for (const Open& connection : open) {
    int& sameKey = perKey[connection.key];
    // With a 10 s deadline, a connection first seen 11 s ago is late unless a thread serves it.
    // Late ones take no place under either cap.
    const bool late = now - connection.since > limits_.deadline && !isServing(connection.fd);
    if (!late && sameKey < limits_.perAddress && kept < limits_.total) {
      ++sameKey;
      ++kept;
      continue;
    }
    // The number may have been closed and reused since the listing: shut only the same socket.
    struct stat info{};
    if (fstat(connection.fd, &info) == 0 && static_cast<uint64_t>(info.st_ino) == connection.inode) {
      // Shutting down leaves the descriptor open, so its number stays taken until its owner closes
      // it.
      shutdown(connection.fd, SHUT_RDWR);
      ++shut;
    }
  }
  return shut;
}

}  // namespace plimbury_score
