#pragma once
// Local date and time, injectable so tests can pin or move the calendar.
#include <string>

namespace engine {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
  // Folds out-of-range parts into a real date (31 February becomes 3 March, 25:00 the next day).
  LocalDateTime Normalized() const;
  // Seconds from a to b; negative when b is earlier.
  static long long SecondsBetween(const LocalDateTime& a, const LocalDateTime& b);
  std::string ToString() const;  // 2026-12-23 02:11:36
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
};

// A clock that stands still until moved; for tests and reproducible sessions.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }
  void AdvanceSeconds(long long seconds);

 private:
  LocalDateTime now_;
};

}  // namespace engine
