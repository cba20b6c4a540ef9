/*
 * Keeps one process-wide pointer to the installed notification service, null until set, with no
 * locking.
 */
#include "platform/sdk/Notifications.h"

namespace engine::sdk {
namespace {
NotificationService* installedNotifications = nullptr;
}

NotificationService* Notifications() { return installedNotifications; }
void SetNotifications(NotificationService* service) { installedNotifications = service; }

}  // namespace engine::sdk
