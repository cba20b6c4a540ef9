#pragma once
// The come-back reminder: each time it is created it replaces its one pending notification (id 1)
// with a new one `minDate` or more days ahead, on the first day the week table allows, at that
// day's time, repeating with the same period when `loopRemind`. The player can switch reminders
// off in the settings; then the pending one is cancelled and none is left.
#include <array>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/device/Clock.h"

namespace game {

struct DayOfWeek {
  std::string dayName;
  bool alowRemind = true;
  std::string time = "19:00";  // a time that does not parse counts as midnight
};

class CallNotifications final : public engine::Component {
  ENGINE_COMPONENT(CallNotifications)
 public:
  static constexpr int kNotificationId = 1;
  // A reminder never fires sooner than this after being left.
  static constexpr long long kMinimumDelay = 60;

  std::array<DayOfWeek, 7> dayOfWeek;  // Monday first
  int minDate = 4;
  int timeDelay = 10;
  bool loopRemind = true;

  static void BindMethods(engine::MethodTable& table);
  void Awake() override;
  void CancelReminder();

  // Extra days after the first candidate (1-based, Monday first) until a day the table allows;
  // none when no day of the week is allowed.
  std::optional<int> CountToDate(int firstCandidate) const;
  // That entry's time of day minus the clock's, in seconds (may be negative).
  int SecondOnDate(int index, const engine::LocalDateTime& now) const;
  struct Reminder {
    long long days = 0;     // whole days from today to the reminder's day
    long long seconds = 0;  // from now until the reminder, at least kMinimumDelay
  };
  // None when no day is allowed.
  std::optional<Reminder> DelayFrom(const engine::LocalDateTime& now) const;
  // 0 Sunday ... 6 Saturday.
  static int Weekday(const engine::LocalDateTime& date);
  // "19:30", "7:05:30" -> seconds into the day; anything else -> 0.
  static int ParseTimeOfDay(const std::string& text);
};

}  // namespace game
