#pragma once
// Requests per second per client address: a token bucket each, refilled at the rate, holding up to
// two seconds' worth so a page that fires its requests together is not refused.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace plimbury_score {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // perSecond 0 (or less) lets everything through.
  explicit RateLimiter(double perSecond);
  RateLimiter(double perSecond, double burst);

  bool Allow(const std::string& address, Clock::time_point now);
  // Everything passes: callers may skip working out the key.
  bool Unlimited() const { return rate_ <= 0; }

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point last;
  };
  void ForgetIdle(Clock::time_point now);

  double rate_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_;
};

}  // namespace plimbury_score
