#pragma once
// Shows one notification on the desktop through its notification server and returns whether the
// server took it.
#include <string>

namespace engine::sdk {

struct DesktopNotice {
  std::string title, text;
  std::string icon;  // a picture file's path, or an icon name of the desktop's theme
};

bool ShowDesktopNotification(const DesktopNotice& notice);

}  // namespace engine::sdk
