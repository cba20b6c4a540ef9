/*
 * Runs a dbus-daemon of its own in a temporary folder and plays two services on it, the systemd
 * manager and the desktop notification server, recording what clients send. The constructor starts
 * the daemon and reads its address; StartServices then connects, claims both names and starts a
 * thread that serves requests. The handlers run on that thread and append to lists under mutex_,
 * and the accessors return copies. If no address was read, StartServices returns false.
 */
#include "support/PrivateBus.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

extern char** environ;

namespace plimbury_test {

PrivateBus::PrivateBus() {
  const std::filesystem::path config = dir_.Path() / "bus.conf";
  std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:path="
                        << (dir_.Path() / "bus").string()
                        << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow receive_sender=\"*\"/>"
                           "<allow own=\"*\"/></policy></busconfig>\n";
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // The address is printed to descriptor 1, which is the pipe; --nofork keeps the daemon in the
  // spawned process, so daemon_ is the pid to signal and reap.
  std::string program = "dbus-daemon", configArg = "--config-file=" + config.string(), print = "--print-address=1",
              nofork = "--nofork";
  char* argv[] = {program.data(), configArg.data(), print.data(), nofork.data(), nullptr};
  const int spawned = posix_spawnp(&daemon_, "dbus-daemon", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read below would never see end of file if the
  // daemon exited without printing an address.
  close(out[1]);
  if (spawned != 0) {
    daemon_ = -1;
    close(out[0]);
    return;
  }
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  address_ = line;
}

PrivateBus::~PrivateBus() {
  stop_ = true;
  // The thread must be joined before bus_ is closed, because it uses the connection; its waits
  // last at most 50 ms, so it soon sees stop_.
  if (thread_.joinable()) thread_.join();
  sd_bus_flush_close_unref(bus_);
  if (daemon_ > 0) {
    kill(daemon_, SIGTERM);
    waitpid(daemon_, nullptr, 0);
  }
}

bool PrivateBus::StartServices() {
  if (address_.empty() || sd_bus_new(&bus_) < 0) return false;
  if (sd_bus_set_address(bus_, address_.c_str()) < 0 || sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0)
    return false;
  // Handlers go in before the names are claimed, so a client that finds a name finds its object
  // too.
  if (sd_bus_add_object(bus_, nullptr, "/org/freedesktop/systemd1", &PrivateBus::OnSystemd, this) < 0 ||
      sd_bus_add_object(bus_, nullptr, "/org/freedesktop/Notifications", &PrivateBus::OnNotifications, this) < 0)
    return false;
  if (sd_bus_request_name(bus_, "org.freedesktop.systemd1", 0) < 0 ||
      sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0)
    return false;
  // Started last: the setup above uses bus_ from the calling thread, and an sd-bus connection must
  // not be used from two threads at once.
  thread_ = std::thread([this] {
    while (!stop_) {
      const int r = sd_bus_process(bus_, nullptr);
      // Something was handled and more may be queued, so process again before waiting.
      if (r > 0) continue;
      if (r < 0) break;
      sd_bus_wait(bus_, 50'000);
    }
  });
  return true;
}

int PrivateBus::OnSystemd(sd_bus_message* m, void* self, sd_bus_error*) {
  auto* bus = static_cast<PrivateBus*>(self);
  constexpr const char* kManager = "org.freedesktop.systemd1.Manager";
  if (sd_bus_message_is_method_call(m, kManager, "StartTransientUnit")) return bus->StartTransientUnit(m);
  if (sd_bus_message_is_method_call(m, kManager, "StopUnit")) {
    const char* name = nullptr;
    const char* mode = nullptr;
    sd_bus_message_read(m, "ss", &name, &mode);
    std::lock_guard lock(bus->mutex_);
    // One flag stands for whichever unit was started; names are not compared. The request is
    // recorded even when no unit exists, in which case the caller gets NoSuchUnit.
    const bool known = bus->unitExists_;
    bus->stopped_.emplace_back(name ? name : "");
    bus->unitExists_ = false;
    if (!known) return sd_bus_reply_method_errorf(m, "org.freedesktop.systemd1.NoSuchUnit", "Unit %s not loaded.", name);
    return sd_bus_reply_method_return(m, "o", "/org/freedesktop/systemd1/job/2");
  }
  // Zero leaves the message unhandled, so sd-bus goes on to other handlers or answers with an
  // error itself.
  return 0;
}

// Reads the arguments in wire order: name, mode, an array of properties, then an array of further
// units with properties of their own. Reads move a cursor, so a container must be read to its end
// before it is left, and unwanted values are skipped rather than ignored. Starting a unit while
// one exists gives UnitExists and records nothing; start, stop, start succeeds both times.
int PrivateBus::StartTransientUnit(sd_bus_message* m) {
  TransientUnit unit;
  const char* name = nullptr;
  const char* mode = nullptr;
  sd_bus_message_read(m, "ss", &name, &mode);
  unit.name = name ? name : "";
  unit.mode = mode ? mode : "";
  sd_bus_message_enter_container(m, 'a', "(sv)");
  while (sd_bus_message_enter_container(m, 'r', "sv") > 0) {
    const char* key = nullptr;
    sd_bus_message_read(m, "s", &key);
    const std::string field = key ? key : "";
    if (field == "OnActiveSec" || field == "OnUnitActiveSec") {
      uint64_t usec = 0;
      sd_bus_message_read(m, "v", "t", &usec);
      (field == "OnActiveSec" ? unit.onActiveUsec : unit.onUnitActiveUsec) = usec;
    } else {
      sd_bus_message_skip(m, "v");
    }
    sd_bus_message_exit_container(m);
  }
  sd_bus_message_exit_container(m);
  sd_bus_message_enter_container(m, 'a', "(sa(sv))");
  while (sd_bus_message_enter_container(m, 'r', "sa(sv)") > 0) {
    const char* service = nullptr;
    sd_bus_message_read(m, "s", &service);
    unit.service = service ? service : "";
    sd_bus_message_enter_container(m, 'a', "(sv)");
    while (sd_bus_message_enter_container(m, 'r', "sv") > 0) {
      const char* key = nullptr;
      sd_bus_message_read(m, "s", &key);
      if (key && std::string(key) == "ExecStart") {
        sd_bus_message_enter_container(m, 'v', "a(sasb)");
        sd_bus_message_enter_container(m, 'a', "(sasb)");
        sd_bus_message_enter_container(m, 'r', "sasb");
        const char* path = nullptr;
        // The path is read just to get past it; the recorded command is the argument array.
        sd_bus_message_read(m, "s", &path);
        char** argv = nullptr;
        // This call allocates the array and each string, so both are freed after copying.
        sd_bus_message_read_strv(m, &argv);
        for (char** arg = argv; arg && *arg; ++arg) {
          unit.execArgv.emplace_back(*arg);
          free(*arg);
        }
        free(argv);
        int ignoreFailure = 0;
        sd_bus_message_read(m, "b", &ignoreFailure);
        sd_bus_message_exit_container(m);
        sd_bus_message_exit_container(m);
        sd_bus_message_exit_container(m);
      } else {
        sd_bus_message_skip(m, "v");
      }
      sd_bus_message_exit_container(m);
    }
    sd_bus_message_exit_container(m);
    sd_bus_message_exit_container(m);
  }
  std::lock_guard lock(mutex_);
  if (unitExists_)
    return sd_bus_reply_method_errorf(m, "org.freedesktop.systemd1.UnitExists", "Unit %s already exists.", name);
  unitExists_ = true;
  started_.push_back(unit);
  return sd_bus_reply_method_return(m, "o", "/org/freedesktop/systemd1/job/1");
}

int PrivateBus::OnNotifications(sd_bus_message* m, void* self, sd_bus_error*) {
  auto* bus = static_cast<PrivateBus*>(self);
  constexpr const char* kNotifications = "org.freedesktop.Notifications";
  if (sd_bus_message_is_method_call(m, kNotifications, "GetServerInformation"))
    return sd_bus_reply_method_return(m, "ssss", "fake", "tests", "1.0", "1.2");
  if (sd_bus_message_is_method_call(m, kNotifications, "GetCapabilities"))
    return sd_bus_reply_method_return(m, "as", 2, "body", "icon-static");
  if (sd_bus_message_is_method_call(m, kNotifications, "Notify")) {
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    uint32_t replaces = 0;
    // Reads the leading five arguments and stops; replaces is read to reach the icon and then
    // dropped, and each notice is answered with the same id, 7.
    sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body);
    {
      std::lock_guard lock(bus->mutex_);
      bus->notices_.push_back({app ? app : "", icon ? icon : "", summary ? summary : "", body ? body : ""});
    }
    return sd_bus_reply_method_return(m, "u", 7u);
  }
  return 0;
}

std::vector<TransientUnit> PrivateBus::Started() const {
  // The service thread may be appending, so the list is copied under the lock.
  std::lock_guard lock(mutex_);
  return started_;
}

std::vector<std::string> PrivateBus::Stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

std::vector<ShownNotice> PrivateBus::Notices() const {
  std::lock_guard lock(mutex_);
  return notices_;
}

}  // namespace plimbury_test
