/*
 * Turns a moment into a local calendar day number and uses that number to pick a goal from a list
 * in rotation.
 */
#include "score/GoalOfTheDay.h"

#include <ctime>

namespace plimbury_score {

int64_t LocalDayNumber(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                         std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                         std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  // Counting calendar dates rather than elapsed seconds keeps days of 23 or 25 hours at one step
  // each.
  return std::chrono::sys_days(date).time_since_epoch().count();
}

const std::string* GoalForDay(const std::vector<std::string>& goals, int64_t day) {
  if (goals.empty()) return nullptr;
  const auto count = static_cast<int64_t>(goals.size());
  // Keeps days before 1970 in range: day -1 of 14 goals gives -1, then 13.
  const int64_t index = ((day % count) + count) % count;
  return &goals[static_cast<size_t>(index)];
}

}  // namespace plimbury_score
