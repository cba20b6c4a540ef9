#pragma once
// A private session bus for one test: dbus-daemon started on a socket in a temporary folder, and
// fake desktop services on it (the user's systemd manager, the notification server) answering on
// a thread of their own and keeping what they were asked.
#include <systemd/sd-bus.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace plimbury_test {

struct TransientUnit {
  std::string name, mode, service;
  uint64_t onActiveUsec = 0, onUnitActiveUsec = 0;
  std::vector<std::string> execArgv;
};

struct ShownNotice {
  std::string appName, icon, summary, body;
};

class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Empty when dbus-daemon could not be started (then the test is skipped).
  const std::string& Address() const { return address_; }
  // Claims the systemd manager's and the notification server's names and answers their calls.
  bool StartServices();

  std::vector<TransientUnit> Started() const;
  std::vector<std::string> Stopped() const;
  std::vector<ShownNotice> Notices() const;

 private:
  static int OnSystemd(sd_bus_message* m, void* self, sd_bus_error* error);
  static int OnNotifications(sd_bus_message* m, void* self, sd_bus_error* error);
  int StartTransientUnit(sd_bus_message* m);

  TempDir dir_;
  pid_t daemon_ = -1;
  std::string address_;
  sd_bus* bus_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<TransientUnit> started_;
  std::vector<std::string> stopped_;
  std::vector<ShownNotice> notices_;
  bool unitExists_ = false;
};

}  // namespace plimbury_test
