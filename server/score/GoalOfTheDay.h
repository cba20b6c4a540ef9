#pragma once
// Which goal of a list is today's: the list turns by one goal a day, the same for every player.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace plimbury_score {

// Days since 1970-01-01 of the calendar date at t in the process's time zone (TZ).
int64_t LocalDayNumber(std::chrono::system_clock::time_point t);

// goals[day mod count]; nullptr for an empty list.
const std::string* GoalForDay(const std::vector<std::string>& goals, int64_t day);

}  // namespace plimbury_score
