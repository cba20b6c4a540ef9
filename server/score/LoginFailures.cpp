#include "score/LoginFailures.h"

namespace plimbury_score {

namespace {
// Past this many names the quiet ones are dropped, so a stream of made-up names cannot grow the
// table without end.
constexpr size_t kSweepAboveNames = 4096;
}  // namespace

void LoginFailures::Forget(std::deque<int64_t>& times, int64_t now) const {
  while (!times.empty() && times.front() <= now - kWindowSeconds) times.pop_front();
}

bool LoginFailures::Blocked(const std::string& nameKey, int64_t now) {
  std::lock_guard lock(mutex_);
  const auto it = failures_.find(nameKey);
  if (it == failures_.end()) return false;
  Forget(it->second, now);
  return static_cast<int>(it->second.size()) >= kAllowed;
}

void LoginFailures::Failed(const std::string& nameKey, int64_t now) {
  std::lock_guard lock(mutex_);
  if (failures_.size() > kSweepAboveNames) SweepIdle(now);
  std::deque<int64_t>& times = failures_[nameKey];
  Forget(times, now);
  times.push_back(now);
  while (static_cast<int>(times.size()) > kAllowed) times.pop_front();
}

void LoginFailures::Succeeded(const std::string& nameKey) {
  std::lock_guard lock(mutex_);
  failures_.erase(nameKey);
}

void LoginFailures::SweepIdle(int64_t now) {
  // Only names with a failure inside the window are kept.
  std::erase_if(failures_, [&](const auto& entry) {
    return entry.second.empty() || entry.second.back() <= now - kWindowSeconds;
  });
}

}  // namespace plimbury_score
