/*
 * Works out when the come-back reminder is due and leaves it with the notification service. Awake
 * drives it: it cancels the pending notification, asks DelayFrom for the delay and schedules the
 * new one. DelayFrom finds the day with Weekday and CountToDate, then SecondOnDate corrects the
 * whole days by the time of day.
 */
#include "services/CallNotifications.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/Notifications.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace game {

void CallNotifications::BindMethods(engine::MethodTable& table) {
  table.Bind<&CallNotifications::CancelReminder>("CancelReminder");
}

int CallNotifications::Weekday(const engine::LocalDateTime& date) {
  using namespace std::chrono;
  const sys_days days{year{date.year} / month{static_cast<unsigned>(date.month)} / day{static_cast<unsigned>(date.day)}};
  return static_cast<int>(weekday{days}.c_encoding());
}

int CallNotifications::ParseTimeOfDay(const std::string& text) {
  int hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The seconds are optional, so two or three numbers pass: "19:30" gives 19 * 3600 + 30 * 60 =
  // 70200. A character after the seconds fills `tail`, makes the count 4 and is refused.
  const int read = std::sscanf(text.c_str(), "%d:%d:%d%c", &hour, &minute, &second, &tail);
  if (read < 2 || read > 3) return 0;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return 0;
  return hour * 3600 + minute * 60 + second;
}

std::optional<int> CallNotifications::CountToDate(int firstCandidate) const {
  // One week at most: past it the days repeat.
  for (int extra = 0; extra < 7; ++extra)
    if (dayOfWeek[static_cast<size_t>((firstCandidate - 1 + extra) % 7)].alowRemind) return extra;
  return std::nullopt;
}

int CallNotifications::SecondOnDate(int index, const engine::LocalDateTime& now) const {
  const int target = ParseTimeOfDay(dayOfWeek[static_cast<size_t>(index % 7)].time);
  return target - (now.hour * 3600 + now.minute * 60 + now.second);
}

std::optional<CallNotifications::Reminder> CallNotifications::DelayFrom(const engine::LocalDateTime& now) const {
  // A negative minDate counts as today.
  const int ahead = std::max(minDate, 0);
  // The day `ahead` days from today, as a 1-based position in the Monday-first table.
  const int firstCandidate = (Weekday(now) + ahead + 6) % 7 + 1;
  // Weekday starts on Sunday, so + 6 moves it to the Monday-first table: Wednesday (3) with 4 days
  // ahead gives (3 + 4 + 6) % 7 + 1 = 7, Sunday. If Sunday is not allowed but Monday is, `extra`
  // is 1.
  const std::optional<int> extra = CountToDate(firstCandidate);
  if (!extra) return std::nullopt;
  const long long days = ahead + *extra;
  // Five days ahead at 19:00, counted from 20:00, is 432000 - 3600 = 428400 seconds. With zero
  // days and the hour already past the sum is negative, and the minimum replaces it.
  const long long delay = days * 86400 + SecondOnDate(firstCandidate - 1 + *extra, now);
  return Reminder{days, std::max(delay, kMinimumDelay)};
}

void CallNotifications::Awake() {
  engine::sdk::NotificationService* service = engine::sdk::Notifications();
  if (!service) {
    engine::Log::Info("Reminder: this session has no notification service; no reminder is left");
    return;
  }
  // Cancelled before the checks below, so their early returns leave nothing pending.
  service->Cancel(kNotificationId);
  if (Modules::allowReminders != 1) return;
  const std::optional<Reminder> delay = DelayFrom(engine::Engine::Get().GetClock().Now());
  if (!delay) {
    engine::Log::Info("Reminder: the week table allows no day; no reminder is left");
    return;
  }
  timeDelay = static_cast<int>(delay->seconds);
  engine::Log::Infof("=====\nRimind after: %lld days count down: %d secs\n======", delay->days, timeDelay);

  engine::sdk::Notification notification;
  notification.id = kNotificationId;
  notification.delaySeconds = timeDelay;
  notification.title = AllLanguages::notifiTitle[Modules::indexLanguage];
  notification.text = AllLanguages::notifiContent[Modules::indexLanguage];
  if (loopRemind) {
    notification.periodSeconds = timeDelay;
    service->ScheduleRepeating(notification);
  } else {
    service->Schedule(notification);
  }
}

void CallNotifications::CancelReminder() {
  if (engine::sdk::NotificationService* service = engine::sdk::Notifications()) service->Cancel(kNotificationId);
}

}  // namespace game
