// The system's location service: GeoClue over the system bus, at city accuracy. Its answers are
// dispatched on a main context of our own, advanced whenever the status is read, so nothing of it
// runs between frames and no thread of ours waits on the bus.
#include <geoclue.h>

#include "platform/core/Log.h"
#include "platform/device/Location.h"

namespace engine {
namespace {

constexpr const char* kServiceName = "org.freedesktop.GeoClue2";
constexpr const char* kDesktopId = "plimbury";
// The bus daemon answers its own questions at once; this only bounds a daemon that hangs.
constexpr int kBusQuestionMs = 500;
// Turns of the context given to a cancelled start to report back before the source lets it go.
constexpr int kCancelTurns = 64;

GMainContext* Context() {
  static GMainContext* context = g_main_context_new();
  return context;
}

void RunPending() {
  while (g_main_context_iteration(Context(), FALSE)) {
  }
}

bool BusAnswersTrue(GDBusConnection* bus, const char* method) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", method, g_variant_new("(s)", kServiceName),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, kBusQuestionMs,
                                                nullptr, &error);
  if (!reply) {
    g_error_free(error);
    return false;
  }
  gboolean answer = FALSE;
  g_variant_get(reply, "(b)", &answer);
  g_variant_unref(reply);
  return answer;
}

bool ServiceActivatable(GDBusConnection* bus) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                                                G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, kBusQuestionMs,
                                                nullptr, &error);
  if (!reply) {
    g_error_free(error);
    return false;
  }
  bool found = false;
  GVariantIter* names = nullptr;
  g_variant_get(reply, "(as)", &names);
  const gchar* name = nullptr;
  while (g_variant_iter_loop(names, "&s", &name))
    if (g_strcmp0(name, kServiceName) == 0) found = true;
  g_variant_iter_free(names);
  g_variant_unref(reply);
  return found;
}

// Whether the service is there or can be started; false at once without a system bus.
bool ServiceReachable() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  if (!bus) {
    Log::Infof("location: no system bus (%s)", error ? error->message : "unknown");
    if (error) g_error_free(error);
    return false;
  }
  const bool reachable = BusAnswersTrue(bus, "NameHasOwner") || ServiceActivatable(bus);
  g_object_unref(bus);
  if (!reachable) Log::Info("location: the system has no location service");
  return reachable;
}

// One start of the service; outlives the source while its answer is still on its way.
struct Attempt {
  GCancellable* cancellable = g_cancellable_new();
  GClueSimple* simple = nullptr;
  bool pending = true;
  bool abandoned = false;
  LocationStatus status = LocationStatus::Initializing;
  LocationFix fix;

  ~Attempt() {
    if (simple) {
      if (GClueClient* client = gclue_simple_get_client(simple)) gclue_client_call_stop(client, nullptr, nullptr, nullptr);
      g_object_unref(simple);
    }
    g_object_unref(cancellable);
  }

  void ReadFix() {
    if (GClueLocation* location = simple ? gclue_simple_get_location(simple) : nullptr) {
      fix.latitude = static_cast<float>(gclue_location_get_latitude(location));
      fix.longitude = static_cast<float>(gclue_location_get_longitude(location));
    }
  }
};

void OnLocationChanged(GObject*, GParamSpec*, gpointer data) { static_cast<Attempt*>(data)->ReadFix(); }

void OnStarted(GObject*, GAsyncResult* result, gpointer data) {
  auto* attempt = static_cast<Attempt*>(data);
  attempt->pending = false;
  GError* error = nullptr;
  attempt->simple = gclue_simple_new_finish(result, &error);
  if (attempt->abandoned) {
    if (error) g_error_free(error);
    delete attempt;
    return;
  }
  if (!attempt->simple) {
    // Refused (no permission for this program) or broken: the game goes on without a position.
    Log::Infof("location: the service gave no position (%s)", error ? error->message : "unknown");
    if (error) g_error_free(error);
    attempt->status = LocationStatus::Failed;
    return;
  }
  attempt->ReadFix();
  g_signal_connect(attempt->simple, "notify::location", G_CALLBACK(OnLocationChanged), attempt);
  attempt->status = LocationStatus::Running;
}

class SystemLocationSource final : public LocationSource {
 public:
  ~SystemLocationSource() override { Stop(); }

  void Start() override {
    Stop();
    if (!ServiceReachable()) {
      failed_ = true;
      return;
    }
    failed_ = false;
    attempt_ = new Attempt;
    g_main_context_push_thread_default(Context());
    gclue_simple_new(kDesktopId, GCLUE_ACCURACY_LEVEL_CITY, attempt_->cancellable, OnStarted, attempt_);
    g_main_context_pop_thread_default(Context());
  }

  void Stop() override {
    failed_ = false;
    if (!attempt_) return;
    Attempt* attempt = attempt_;
    attempt_ = nullptr;
    if (attempt->pending) {
      g_cancellable_cancel(attempt->cancellable);
      for (int turn = 0; turn < kCancelTurns && attempt->pending; ++turn) g_main_context_iteration(Context(), FALSE);
    }
    if (attempt->pending) {
      attempt->abandoned = true;  // its answer frees it
      return;
    }
    if (attempt->simple) g_signal_handlers_disconnect_by_data(attempt->simple, attempt);
    delete attempt;
  }

  LocationStatus Status() override {
    RunPending();
    if (failed_) return LocationStatus::Failed;
    return attempt_ ? attempt_->status : LocationStatus::Stopped;
  }

  LocationFix LastFix() const override { return attempt_ ? attempt_->fix : LocationFix{}; }

 private:
  Attempt* attempt_ = nullptr;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<LocationSource> MakeSystemLocationSource() { return std::make_unique<SystemLocationSource>(); }

}  // namespace engine
