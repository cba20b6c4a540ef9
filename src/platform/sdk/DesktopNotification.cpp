/*
 * Sends one notice through libnotify, opening the library for that call and closing it again, and
 * logs the reason when nothing could be shown.
 */
#include "platform/sdk/DesktopNotification.h"

#include <libnotify/notify.h>

#include "platform/core/Log.h"

namespace engine::sdk {

bool ShowDesktopNotification(const DesktopNotice& notice) {
  if (!notify_init("Plimbury")) {
    Log::Warning("Reminder: the desktop's notification service is not there");
    return false;
  }
  // A null icon means none; an empty string would be passed on as a name.
  NotifyNotification* note = notify_notification_new(notice.title.c_str(), notice.text.c_str(),
                                                     notice.icon.empty() ? nullptr : notice.icon.c_str());
  notify_notification_set_urgency(note, NOTIFY_URGENCY_NORMAL);
  notify_notification_set_app_name(note, "Plimbury");
  // With a sound, as the reminder asks; servers that know no such hint ignore it.
  notify_notification_set_hint(note, "sound-name", g_variant_new_string("message-new-instant"));
  // Set only on failure, and then ours to free; the code also copes with a failure that sets
  // nothing.
  GError* error = nullptr;
  const bool shown = notify_notification_show(note, &error);
  if (!shown) {
    Log::Warningf("Reminder: the notification was not shown: %s", error ? error->message : "no reason given");
    if (error) g_error_free(error);
  }
  g_object_unref(note);
  notify_uninit();
  return shown;
}

}  // namespace engine::sdk
