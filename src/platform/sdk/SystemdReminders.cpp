/*
 * Turns each reminder into a request to the user's systemd manager for a transient timer and the
 * service it starts. The bus is opened by the first call that needs it and kept for later ones; a
 * failed opening is remembered and turns later calls into no-ops. Both scheduling methods meet in
 * Start, which builds one nested message, sends it and retries while the unit name is still taken.
 * Cancel stops the timer by the same id-derived name, so the id links a reminder to its
 * cancellation.
 */
#include "platform/sdk/SystemdReminders.h"

#include <systemd/sd-bus.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

namespace engine::sdk {
namespace {

constexpr const char* kSystemd = "org.freedesktop.systemd1";
constexpr const char* kManagerPath = "/org/freedesktop/systemd1";
constexpr const char* kManager = "org.freedesktop.systemd1.Manager";
// The bus answers within this or the reminder is given up for this start.
constexpr uint64_t kCallTimeoutUsec = 2'000'000;
constexpr long long kMinimumDelaySeconds = 60;

struct BusError {
  sd_bus_error error = SD_BUS_ERROR_NULL;
  ~BusError() { sd_bus_error_free(&error); }
};

struct Message {
  sd_bus_message* message = nullptr;
  ~Message() { sd_bus_message_unref(message); }
};

std::string ServiceName(int id) { return "plimbury-reminder-" + std::to_string(id) + ".service"; }

}  // namespace

struct SystemdReminders::Bus {
  sd_bus* bus = nullptr;
  ~Bus() { sd_bus_flush_close_unref(bus); }
};

SystemdReminders::SystemdReminders(std::filesystem::path program, std::vector<std::string> extraArgs)
    : program_(std::move(program)), extraArgs_(std::move(extraArgs)) {}

SystemdReminders::~SystemdReminders() = default;

// The stem must match ServiceName: the request names no unit for the timer, and systemd then
// starts the service of the same stem, so timer 3 runs service 3.
std::string SystemdReminders::TimerName(int id) { return "plimbury-reminder-" + std::to_string(id) + ".timer"; }

bool SystemdReminders::Connect() {
  if (bus_) return true;
  if (noBus_) return false;
  // Held locally until the opening succeeds, so a non-null bus_ means an opened connection.
  auto bus = std::make_unique<Bus>();
  const int r = sd_bus_open_user(&bus->bus);
  if (r < 0) {
    noBus_ = true;
    Log::Warningf("Reminder: no user session bus (%s); no reminder is left", std::strerror(-r));
    return false;
  }
  bus_ = std::move(bus);
  return true;
}

void SystemdReminders::Cancel(int id) {
  if (!Connect()) return;
  BusError error;
  Message reply;
  const std::string timer = TimerName(id);
  const int r = sd_bus_call_method(bus_->bus, kSystemd, kManagerPath, kManager, "StopUnit", &error.error,
                                   &reply.message, "ss", timer.c_str(), "replace");
  // No such unit: nothing was pending.
  if (r < 0 && !sd_bus_error_has_name(&error.error, "org.freedesktop.systemd1.NoSuchUnit"))
    Log::Warningf("Reminder: cannot stop %s: %s", timer.c_str(), error.error.message ? error.error.message : std::strerror(-r));
}

bool SystemdReminders::Schedule(const Notification& notification) { return Start(notification, 0); }

// A period of zero or less falls back to the delay: delay 3600 and period 0 repeat hourly.
bool SystemdReminders::ScheduleRepeating(const Notification& notification) {
  return Start(notification, notification.periodSeconds > 0 ? notification.periodSeconds : notification.delaySeconds);
}

bool SystemdReminders::Start(const Notification& notification, long long periodSeconds) {
  if (!Connect()) return false;
  const std::string timer = TimerName(notification.id), service = ServiceName(notification.id);
  // Raising to the minimum happens before the unsigned cast, so a negative delay cannot become a
  // huge one; a delay of 10 becomes 60 s, sent as 60,000,000 microseconds.
  const uint64_t delayUsec = static_cast<uint64_t>(std::max(notification.delaySeconds, kMinimumDelaySeconds)) * 1'000'000ULL;
  // Zero stays zero and means no repetition; a period of 30 is raised to 60 s.
  const uint64_t periodUsec = static_cast<uint64_t>(periodSeconds > 0 ? std::max(periodSeconds, kMinimumDelaySeconds) : 0) * 1'000'000ULL;
  const std::string programText = program_.string(), idText = std::to_string(notification.id);

  // A stopped unit can linger for a moment; the start is tried again briefly then.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Message call;
    sd_bus* bus = bus_->bus;
    // Each step runs only while r is not negative, so the first failure skips the rest and is
    // reported once below. The order follows the method's signature: name, mode, timer properties,
    // then auxiliary units.
    int r = sd_bus_message_new_method_call(bus, &call.message, kSystemd, kManagerPath, kManager, "StartTransientUnit");
    if (r >= 0) r = sd_bus_message_append(call.message, "ss", timer.c_str(), "replace");
    // The timer's properties.
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'a', "(sv)");
    if (r >= 0) r = sd_bus_message_append(call.message, "(sv)", "Description", "s", "Plimbury come-back reminder");
    if (r >= 0) r = sd_bus_message_append(call.message, "(sv)", "OnActiveSec", "t", delayUsec);
    // Counted from the service's last start, so repetitions follow the first firing that
    // OnActiveSec brings.
    if (r >= 0 && periodUsec > 0) r = sd_bus_message_append(call.message, "(sv)", "OnUnitActiveSec", "t", periodUsec);
    // One second, in microseconds; systemd's default of a minute would let the timer fire that
    // much later.
    if (r >= 0) r = sd_bus_message_append(call.message, "(sv)", "AccuracySec", "t", uint64_t{1'000'000});
    // Unloads the timer once it has elapsed for good, which frees its name for the next schedule.
    if (r >= 0) r = sd_bus_message_append(call.message, "(sv)", "RemainAfterElapse", "b", 0);
    if (r >= 0) r = sd_bus_message_close_container(call.message);
    // The service it starts: this program, run directly (argv, no shell).
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'a', "(sa(sv))");
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'r', "sa(sv)");
    if (r >= 0) r = sd_bus_message_append(call.message, "s", service.c_str());
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'a', "(sv)");
    if (r >= 0) r = sd_bus_message_append(call.message, "(sv)", "Description", "s", "Plimbury come-back reminder");
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'r', "sv");
    if (r >= 0) r = sd_bus_message_append(call.message, "s", "ExecStart");
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'v', "a(sasb)");
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'a', "(sasb)");
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'r', "sasb");
    if (r >= 0) r = sd_bus_message_append(call.message, "s", programText.c_str());
    if (r >= 0) r = sd_bus_message_open_container(call.message, 'a', "s");
    // The program's path again, as argv[0]; the string before the array is the file to execute.
    if (r >= 0) r = sd_bus_message_append(call.message, "s", programText.c_str());
    if (r >= 0) r = sd_bus_message_append(call.message, "s", "--notify");
    if (r >= 0) r = sd_bus_message_append(call.message, "s", idText.c_str());
    for (const std::string& arg : extraArgs_)
      if (r >= 0) r = sd_bus_message_append(call.message, "s", arg.c_str());
    if (r >= 0) r = sd_bus_message_close_container(call.message);
    if (r >= 0) r = sd_bus_message_append(call.message, "b", 0);  // a failing run is not ignored
    // Out to the list of aux units: sasb, a(sasb), v, sv, a(sv), sa(sv), a(sa(sv)).
    for (int close = 0; close < 7 && r >= 0; ++close) r = sd_bus_message_close_container(call.message);
    if (r < 0) {
      Log::Warningf("Reminder: cannot build the request: %s", std::strerror(-r));
      return false;
    }
    BusError error;
    Message reply;
    r = sd_bus_call(bus, call.message, kCallTimeoutUsec, &error.error, &reply.message);
    if (r >= 0) {
      Log::Infof("Reminder: %s set to fire in %llu s%s", timer.c_str(),
                 static_cast<unsigned long long>(delayUsec / 1'000'000ULL), periodUsec ? ", repeating" : "");
      return true;
    }
    // Only a taken name is worth another try; attempts 0 to 3 each sleep 40 ms, so the pauses add
    // at most 160 ms before the fifth answer is final.
    if (!sd_bus_error_has_name(&error.error, "org.freedesktop.systemd1.UnitExists") || attempt == 4) {
      Log::Warningf("Reminder: systemd refused %s: %s", timer.c_str(),
                    error.error.message ? error.error.message : std::strerror(-r));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  return false;
}

}  // namespace engine::sdk
