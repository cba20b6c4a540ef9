/*
 * Turns calendar fields into a count of seconds from 1970-01-01 and back; normalising, differences
 * and moving the fixed clock are built on that round trip. Each day counts as 86400 seconds and no
 * time zone enters the sums, so a difference taken across a daylight-saving change is between wall
 * readings, not elapsed time. Only SystemClock::Now consults the system's zone.
 */
#include "platform/device/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// Days from 1970-01-01 of a proleptic Gregorian date (month and day may be out of range).
long long DaysFromCivil(long long y, long long m, long long d) {
  y += (m - 1) / 12;
  m = (m - 1) % 12 + 1;
  if (m <= 0) {
    m += 12;
    y -= 1;
  }
  // Years run from March here, so a leap day falls at the end: 1970-01-01 is counted as day 306 of
  // 1969.
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

LocalDateTime FromEpochSeconds(long long total) {
  long long days = total / 86400;
  long long rest = total % 86400;
  // Division truncates toward zero, so times before 1970 need a borrow: -1 gives day 0 and rest
  // -1, which becomes day -1 and 86399, or 23:59:59.
  if (rest < 0) {
    rest += 86400;
    days -= 1;
  }
  long long z = days + 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  long long d = doy - (153 * mp + 2) / 5 + 1;
  long long m = mp + (mp < 10 ? 3 : -9);
  y += m <= 2;
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60)};
}

long long ToEpochSeconds(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}
}  // namespace

LocalDateTime LocalDateTime::Normalized() const { return FromEpochSeconds(ToEpochSeconds(*this)); }

long long LocalDateTime::SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
  return ToEpochSeconds(b) - ToEpochSeconds(a);
}

std::string LocalDateTime::ToString() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buffer;
}

LocalDateTime SystemClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void FixedClock::AdvanceSeconds(long long seconds) { now_ = FromEpochSeconds(ToEpochSeconds(now_) + seconds); }

}  // namespace engine
