#pragma once
// Reminders as transient systemd user timers, asked for over the user's session bus: the timer
// runs this program with "--notify ID" when it elapses, which shows the desktop notification.
// Without a user session bus every call is skipped, with one log line.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Notifications.h"

namespace engine::sdk {

class SystemdReminders final : public NotificationService {
 public:
  // program: what the timer runs; extraArgs follow "--notify ID" (the data folder, for the language).
  SystemdReminders(std::filesystem::path program, std::vector<std::string> extraArgs);
  ~SystemdReminders() override;
  SystemdReminders(const SystemdReminders&) = delete;
  SystemdReminders& operator=(const SystemdReminders&) = delete;

  void Cancel(int id) override;
  bool Schedule(const Notification& notification) override;
  bool ScheduleRepeating(const Notification& notification) override;

  static std::string TimerName(int id);

 private:
  struct Bus;
  bool Connect();
  bool Start(const Notification& notification, long long periodSeconds);

  std::filesystem::path program_;
  std::vector<std::string> extraArgs_;
  std::unique_ptr<Bus> bus_;
  bool noBus_ = false;  // told once, then every call is skipped
};

}  // namespace engine::sdk
