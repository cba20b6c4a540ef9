// The come-back reminder's day and delay arithmetic, through the real scene and a recording
// notification service.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdk/Notifications.h"
#include "services/CallNotifications.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/ServiceNames.h"
#include "support/GameHarness.h"

namespace {

using game::CallNotifications;
using game::DayOfWeek;

// One recorded request to the service, in the order received. For Cancel only the notification's
// id carries meaning.
struct Call {
  enum Kind { Cancel, Single, Repeating } kind;
  engine::sdk::Notification notification;
};

// Puts itself in place as the game's notification service for as long as it lives. Declare it
// before the harness: the scene sets its reminder while starting, and the service must outlive the
// game that uses it.
class RecordingNotifications final : public engine::sdk::NotificationService {
 public:
  RecordingNotifications() { engine::sdk::SetNotifications(this); }
  ~RecordingNotifications() override { engine::sdk::SetNotifications(nullptr); }
  void Cancel(int id) override { calls.push_back({Call::Cancel, engine::sdk::Notification{.id = id}}); }
  // The comma operator records the call and then returns true, so the game is told that the
  // scheduling worked.
  bool Schedule(const engine::sdk::Notification& n) override { return calls.push_back({Call::Single, n}), true; }
  bool ScheduleRepeating(const engine::sdk::Notification& n) override {
    return calls.push_back({Call::Repeating, n}), true;
  }
  std::vector<Call> calls;
};

constexpr long long kDay = 86400;

TEST(CallNotifications, TheSceneReplacesItsReminderWithOneOnTheNextAllowedDay) {
  RecordingNotifications service;
  // 2026-12-27 is a Sunday; Thursday's reminder is at 19:00 in the scene's table.
  plimbury_test::GameHarness harness({.now = {2026, 12, 27, 18, 0, 0}});
  ASSERT_TRUE(harness.WaitForScene("MainGame"));
  // Exactly two calls, the cancelling first: the other order would remove the reminder just set.
  ASSERT_EQ(service.calls.size(), 2u);
  EXPECT_EQ(service.calls[0].kind, Call::Cancel);
  EXPECT_EQ(service.calls[0].notification.id, 1);
  const Call& set = service.calls[1];
  ASSERT_EQ(set.kind, Call::Repeating);
  // Four days from Sunday is Thursday, and 18:00 to 19:00 adds an hour: 345600 + 3600 = 349200
  // seconds.
  EXPECT_EQ(set.notification.delaySeconds, 4 * kDay + 3600);
  // The reminder repeats at the same interval as its first delay.
  EXPECT_EQ(set.notification.periodSeconds, 4 * kDay + 3600);
  EXPECT_EQ(set.notification.title, game::AllLanguages::notifiTitle[game::Modules::indexLanguage]);
  EXPECT_EQ(set.notification.text, game::AllLanguages::notifiContent[game::Modules::indexLanguage]);
  EXPECT_EQ(set.notification.largeIcon, "app_icon");
  EXPECT_EQ(set.notification.colour[0], 255);
  EXPECT_EQ(set.notification.colour[1], 68);
}

struct DelayCase {
  const char* what;
  engine::LocalDateTime now;
  int minDate;
  std::vector<int> allowed;  // Monday-first positions 1..7; empty: none
  const char* time;
  long long expected;        // -1: no reminder
};

TEST(CallNotifications, DelayTable) {
  // The search starts minDate days ahead and goes on to the first allowed weekday. From Sunday, 4
  // days give Thursday; if only Tuesday is allowed, 5 more make 9. The clock times are then
  // compared: 07:15:30 to 07:05:00 the next day is a day less 630 seconds. A result already past,
  // such as 19:00 today seen at 20:00, becomes 60.
  const DelayCase cases[] = {
      {"Sunday 18:00, every day at 19:00", {2026, 12, 27, 18, 0, 0}, 4, {1, 2, 3, 4, 5, 6, 7}, "19:00", 4 * kDay + 3600},
      {"Sunday 20:00: one hour less than four days", {2026, 12, 27, 20, 0, 0}, 4, {1, 2, 3, 4, 5, 6, 7}, "19:00",
       4 * kDay - 3600},
      {"Thursday not allowed: Saturday", {2026, 12, 27, 18, 0, 0}, 4, {6}, "19:00", 6 * kDay + 3600},
      {"past the week's end: Sunday to next Tuesday", {2026, 12, 27, 18, 0, 0}, 4, {2}, "19:00", 9 * kDay + 3600},
      {"no allowed day: no reminder", {2026, 12, 27, 18, 0, 0}, 4, {}, "19:00", -1},
      {"minDate 0 and the time passed: at least a minute", {2026, 12, 27, 20, 0, 0}, 0, {7}, "19:00", 60},
      {"a time that does not parse is midnight", {2026, 12, 27, 18, 0, 0}, 4, {4}, "soon", 4 * kDay - 18 * 3600},
      {"minutes and seconds count", {2026, 12, 31, 7, 15, 30}, 1, {5}, "7:05:00", kDay - 630},
      {"a minDate past a week", {2026, 12, 27, 18, 0, 0}, 10, {3}, "19:00", 10 * kDay + 3600},
  };
  // The scene is not booted, since the arithmetic needs only an engine to hold the component.
  plimbury_test::GameHarness harness({.boot = false});
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* reminder = harness.Engine().CreateObject("Reminder", nullptr, false)->AddComponent<CallNotifications>();
    reminder->minDate = c.minDate;
    // All seven days get the case's time but start as not allowed, so having a time does not make
    // a day count.
    for (int i = 0; i < 7; ++i) reminder->dayOfWeek[static_cast<size_t>(i)] = DayOfWeek{"", false, c.time};
    // Positions run from 1 for Monday to 7 for Sunday, so the array index is one less.
    for (int position : c.allowed) reminder->dayOfWeek[static_cast<size_t>(position - 1)].alowRemind = true;
    const auto delay = reminder->DelayFrom(c.now);
    if (c.expected < 0) {
      EXPECT_FALSE(delay.has_value());
    } else {
      // Stops the test before an empty result would be read on the next line.
      ASSERT_TRUE(delay.has_value());
      EXPECT_EQ(delay->seconds, c.expected);
    }
  }
}

TEST(CallNotifications, EachStartRecomputesFromTheClockAndTheSwitchCancels) {
  RecordingNotifications service;
  plimbury_test::GameHarness harness({.now = {2026, 12, 27, 18, 0, 0}});
  ASSERT_TRUE(harness.WaitForScene("MainGame"));
  // Drops the two calls of the scene's own start, so the counts below belong to the new component
  // alone.
  service.calls.clear();
  // The player comes back on Wednesday at 10:00 (or set the clock): the next start counts from then.
  harness.Clock().Set({2026, 12, 30, 10, 0, 0});
  // Adding the component is enough to start it: its calls are checked without stepping a frame.
  harness.Engine().CreateObject("Again")->AddComponent<CallNotifications>();
  ASSERT_EQ(service.calls.size(), 2u);
  // Wednesday + 4 is Sunday; a new component's table allows every day at 19:00.
  EXPECT_EQ(service.calls[1].notification.delaySeconds, 4 * kDay + 9 * 3600);

  service.calls.clear();
  game::Modules::allowReminders = 0;
  ASSERT_NE(harness.Engine().Find(game::kCallNotificationsName, true), nullptr);
  // The method is called by its name on the scene's object and gives the first Cancel. The second
  // comes from the new component, which starts with reminders switched off and so schedules
  // nothing.
  harness.Engine().Find(game::kCallNotificationsName, true)->SendMessage("CancelReminder");
  harness.Engine().CreateObject("Off")->AddComponent<CallNotifications>();
  ASSERT_EQ(service.calls.size(), 2u);
  EXPECT_EQ(service.calls[0].kind, Call::Cancel);
  EXPECT_EQ(service.calls[1].kind, Call::Cancel) << "switched off, no reminder is left";
  // The setting is shared by the whole process, so it is put back for the tests that follow.
  game::Modules::allowReminders = 1;
}

}  // namespace
