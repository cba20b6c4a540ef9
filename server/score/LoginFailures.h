#pragma once
// Failed logins per account name over the last minute, so a name cannot be guessed at speed.
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace plimbury_score {

class LoginFailures {
 public:
  static constexpr int kAllowed = 10;
  static constexpr int64_t kWindowSeconds = 60;

  // True when the name already had kAllowed failures in the last minute.
  bool Blocked(const std::string& nameKey, int64_t now);
  void Failed(const std::string& nameKey, int64_t now);
  void Succeeded(const std::string& nameKey);

 private:
  void Forget(std::deque<int64_t>& times, int64_t now) const;
  void SweepIdle(int64_t now);

  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<int64_t>> failures_;
};

}  // namespace plimbury_score
