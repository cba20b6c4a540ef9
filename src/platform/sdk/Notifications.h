#pragma once
// The local notification service the come-back reminder uses: cancel by id, schedule one
// notification after a delay, or one that repeats with a period. One service is installed per
// process (the desktop's, or a test's); with none the game leaves no reminder.
#include <cstdint>
#include <string>

namespace engine::sdk {

struct Notification {
  int id = 1;
  long long delaySeconds = 60;
  long long periodSeconds = 0;  // repeating only
  std::string title, text;
  uint8_t colour[4] = {255, 68, 68, 255};
  bool sound = true, vibrate = true, lights = true;
  std::string largeIcon = "app_icon";
  int executeMode = 0;  // single only; 0 is the plugin's first mode
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Cancel(int id) = 0;
  // Each returns whether the notification was left with the service.
  virtual bool Schedule(const Notification& notification) = 0;
  virtual bool ScheduleRepeating(const Notification& notification) = 0;
};

// Null when none is installed.
NotificationService* Notifications();
// The caller keeps ownership; pass null to remove it.
void SetNotifications(NotificationService* service);

}  // namespace engine::sdk
