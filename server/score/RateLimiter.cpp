/*
 * Decides per address whether a request may pass, by refilling that address's bucket for the time
 * since its last call and taking one token; a mutex guards the table.
 */
#include "score/RateLimiter.h"

#include <algorithm>

namespace plimbury_score {

namespace {
// Past this many addresses the full buckets are dropped, so a stream of new addresses cannot grow
// the table without end.
constexpr size_t kSweepAbove = 4096;
}

RateLimiter::RateLimiter(double perSecond) : RateLimiter(perSecond, 2 * perSecond) {}

RateLimiter::RateLimiter(double perSecond, double burst) : rate_(perSecond), burst_(std::max(1.0, burst)) {}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  if (rate_ <= 0) return true;
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kSweepAbove && now - lastSweep_ > std::chrono::seconds(1)) ForgetIdle(now);
  auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = it->second;
  if (!added) {
    const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, elapsed) * rate_);
    bucket.last = std::max(bucket.last, now);
  }
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

void RateLimiter::ForgetIdle(Clock::time_point now) {
  lastSweep_ = now;
  const auto refill = std::chrono::duration<double>(burst_ / rate_);
  // After burst / rate seconds a bucket is full again, so dropping it equals starting anew: 10
  // tokens at 5 per second take 2 seconds.
  std::erase_if(buckets_, [&](const auto& entry) { return now - entry.second.last >= refill; });
}

}  // namespace plimbury_score
