// The reminder's exchanges with the desktop, on a private session bus: the transient timer asked of
// systemd, its cancelling, and "plimbury --notify" showing the notification in the saved language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdk/SystemdReminders.h"
#include "platform/store/PreferencesStore.h"
#include "state/AllLanguages.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/PrivateBus.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace {

// Points this process (and the programs it starts) at the test's bus for the test's length.
class SessionBusFor {
 public:
  // Construct it before anything that connects to the bus or starts a program: a child process
  // takes its copy of the environment when it starts.
  explicit SessionBusFor(const std::string& address) {
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = old;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  }
  ~SessionBusFor() {
    // An empty saved_ stands for a variable that was not set, so it is removed again rather than
    // left behind as an empty address.
    if (saved_.empty()) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

// Declares the bus in the caller's own scope, so it lives until the test ends. The skip and the
// assertion both return from the enclosing function, so this belongs directly in a test body, as a
// statement of its own and not as the branch of an if.
#define START_BUS_OR_SKIP(bus)                                                             \
  plimbury_test::PrivateBus bus;                                                           \
  if (bus.Address().empty()) GTEST_SKIP() << "dbus-daemon is not installed (scripts/deps.sh)"; \
  ASSERT_TRUE(bus.StartServices())

TEST(ReminderBus, ATransientTimerRunsTheGameAndIsReplacedAndCancelled) {
  START_BUS_OR_SKIP(bus);
  // Declared after the bus, so it is destroyed first and the old address is back before the bus
  // goes away.
  SessionBusFor session(bus.Address());
  engine::sdk::SystemdReminders reminders("/opt/plimbury/plimbury", {"--data-dir", "/home/p/data"});
  engine::sdk::Notification notification;
  notification.delaySeconds = 4 * 86400 + 3600;
  notification.periodSeconds = 4 * 86400 + 3600;

  reminders.Cancel(1);  // nothing pending yet: systemd's "no such unit" is no fault
  ASSERT_TRUE(reminders.ScheduleRepeating(notification));
  // Only the delay changes. periodSeconds still holds the long period, so the second timer shows
  // that Schedule leaves the period out.
  notification.delaySeconds = 10;  // below a minute
  reminders.Cancel(1);
  ASSERT_TRUE(reminders.Schedule(notification));
  reminders.Cancel(1);

  const auto started = bus.Started();
  // Both timers carry the same id and so the same unit name; the records come in the order of the
  // calls, the repeating one first.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].name, "plimbury-reminder-1.timer");
  EXPECT_EQ(started[0].mode, "replace");
  EXPECT_EQ(started[0].service, "plimbury-reminder-1.service");
  // systemd counts in microseconds: 4 * 86400 + 3600 = 349,200 s, or 349,200,000,000 µs. That is
  // more than 32 bits hold, hence the ULL factors.
  EXPECT_EQ(started[0].onActiveUsec, (4ULL * 86400 + 3600) * 1'000'000ULL);
  EXPECT_EQ(started[0].onUnitActiveUsec, (4ULL * 86400 + 3600) * 1'000'000ULL);
  // The timer's command is the program, then --notify with the reminder's id, then the arguments
  // given to the constructor, so the later launch finds the same data folder.
  const std::vector<std::string> argv = {"/opt/plimbury/plimbury", "--notify", "1", "--data-dir", "/home/p/data"};
  EXPECT_EQ(started[0].execArgv, argv);
  EXPECT_EQ(started[1].onActiveUsec, 60ULL * 1'000'000ULL) << "a reminder is at least a minute away";
  EXPECT_EQ(started[1].onUnitActiveUsec, 0u) << "a single reminder does not repeat";
  // One stop for each of the three Cancel calls, including the first, which had no timer to stop.
  const std::vector<std::string> stops(3, "plimbury-reminder-1.timer");
  EXPECT_EQ(bus.Stopped(), stops);
}

TEST(ReminderBus, WithoutASessionBusRemindersAreSkippedWithOneLine) {
  plimbury_test::TempDir nowhere;
  // The folder exists but holds no socket of that name, so connecting fails whether or not the
  // machine has a session bus of its own.
  SessionBusFor session("unix:path=" + (nowhere.Path() / "no-bus").string());
  plimbury_test::LogCapture log;
  engine::sdk::SystemdReminders reminders("/opt/plimbury/plimbury", {});
  reminders.Cancel(1);
  EXPECT_FALSE(reminders.ScheduleRepeating(engine::sdk::Notification{}));
  EXPECT_FALSE(reminders.Schedule(engine::sdk::Notification{}));
  // Three calls fail on the missing bus, yet the warning is logged once, not once per call.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no user session bus"));
}

TEST(ReminderBus, NotifyShowsTheReminderInTheSavedLanguage) {
  START_BUS_OR_SKIP(bus);
  SessionBusFor session(bus.Address());
  plimbury_test::TempDir data;
  // The position of "RU" in the short names also picks the title and text below, as these tables
  // share one order. It stays -1 when the language is not listed, which stops the test before it
  // is used as an index.
  int russian = -1;
  for (int i = 0; i < game::kLanguageCount; ++i)
    if (std::string(game::AllLanguages::listLangShort[i]) == "RU") russian = i;
  ASSERT_GE(russian, 0);
  {
    // The block closes this store before the game starts, and Save has put the language on disk by
    // then; the child process can learn of it only from the data folder.
    auto store = engine::PreferencesStore::Open(data.Path());
    store->SetString("SaveSetLanguage", "RU");
    ASSERT_TRUE(store->Save());
  }
  plimbury_test::ChildProcess shown(PLIMBURY_GAME_PROGRAM, {"--notify", "1", "--data-dir", data.Path().string()});
  // Waiting for the exit comes before reading the notices, so the program has finished its
  // exchange with the bus.
  ASSERT_EQ(shown.Wait(20000), 0) << shown.ErrorText();
  const auto notices = bus.Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].summary, game::AllLanguages::notifiTitle[russian]);
  EXPECT_EQ(notices[0].body, game::AllLanguages::notifiContent[russian]);
  EXPECT_FALSE(notices[0].icon.empty());

  // Switched off since the timer was left: nothing is shown.
  {
    auto store = engine::PreferencesStore::Open(data.Path());
    store->SetString("SaveAllowReminders", "0");
    ASSERT_TRUE(store->Save());
  }
  plimbury_test::ChildProcess quiet(PLIMBURY_GAME_PROGRAM, {"--notify", "1", "--data-dir", data.Path().string()});
  ASSERT_EQ(quiet.Wait(20000), 0) << quiet.ErrorText();
  // The bus still holds the notice of the first launch, so a count of 1 means the second launch
  // added none.
  EXPECT_EQ(bus.Notices().size(), 1u);
}

TEST(ReminderBus, AWindowedSessionLeavesTheReminderThatRunsThisProgram) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  START_BUS_OR_SKIP(bus);
  SessionBusFor session(bus.Address());
  plimbury_test::TempDir data;
  // The game inherits this variable, and with "off" it would leave no timer.
  unsetenv("PLIMBURY_REMINDERS");
  plimbury_test::ChildProcess game(PLIMBURY_GAME_PROGRAM, {"--data-dir", data.Path().string(), "--seed", "1",
                                                           "--fixed-dt", "0.05", "--seconds", "8"});
  const int code = game.Wait(60000);
  // Put back before the exit code is asserted, because a failed assertion returns at once and
  // later tests would then run with reminders on.
  setenv("PLIMBURY_REMINDERS", "off", 1);
  ASSERT_EQ(code, 0) << game.ErrorText();
  const auto started = bus.Started();
  ASSERT_EQ(started.size(), 1u) << game.ErrorText();
  EXPECT_EQ(started[0].name, "plimbury-reminder-1.timer");
  // The delay may fall up to a day short of four days: the bound is 4 - 1 = 3 days, or 259,200 s.
  EXPECT_GE(started[0].onActiveUsec, 4ULL * 86400 * 1'000'000ULL - 86400ULL * 1'000'000ULL);
  EXPECT_EQ(started[0].onUnitActiveUsec, started[0].onActiveUsec);
  // Asserted rather than expected, since the lines below index up to element 4.
  ASSERT_EQ(started[0].execArgv.size(), 5u);
  EXPECT_EQ(std::filesystem::path(started[0].execArgv[0]).filename(), "plimbury");
  EXPECT_EQ(started[0].execArgv[1], "--notify");
  EXPECT_EQ(started[0].execArgv[2], "1");
  EXPECT_EQ(started[0].execArgv[3], "--data-dir");
  // The timer starts the program later and from another working directory, so the data folder has
  // to be passed as an absolute path.
  EXPECT_EQ(std::filesystem::path(started[0].execArgv[4]), std::filesystem::absolute(data.Path()));
}

}  // namespace
