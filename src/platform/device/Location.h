#pragma once
// Where the device is: a source of location fixes that starts, stops and reports how far it got.
// The device picks one: a source given by its profile, a fixed position from the settings
// ("location.fixed = LAT,LON", for machines without a location service), or the system's own.
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Settings;

enum class LocationStatus { Stopped, Initializing, Running, Failed };
struct LocationFix {
  float latitude = 0, longitude = 0;
};

class LocationSource {
 public:
  virtual ~LocationSource() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // May advance the source's own work (answers of the system service); call it on the main thread.
  virtual LocationStatus Status() = 0;
  // The last fix; meaningful while the status is Running.
  virtual LocationFix LastFix() const = 0;
};

// Always at the same place: running from the moment it starts.
class FixedLocationSource final : public LocationSource {
 public:
  explicit FixedLocationSource(LocationFix fix) : fix_(fix) {}
  void Start() override { status_ = LocationStatus::Running; }
  void Stop() override { status_ = LocationStatus::Stopped; }
  LocationStatus Status() override { return status_; }
  LocationFix LastFix() const override { return fix_; }

 private:
  LocationFix fix_;
  LocationStatus status_ = LocationStatus::Stopped;
};

inline constexpr const char* kSettingLocationFixed = "location.fixed";

// "LAT,LON" in degrees (spaces allowed around each number); none for anything else or a position
// off the globe.
std::optional<LocationFix> ParseFixedLocation(std::string_view text);

// The system's location service (GeoClue over the system bus). It fails at once when there is no
// bus, no service or no permission; it never waits on the bus.
std::unique_ptr<LocationSource> MakeSystemLocationSource();

}  // namespace engine
