#pragma once
// The reverse-geocoding exchange that finds the player's country: the request address for a
// location fix and the country code read from the XML answer.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/Location.h"

namespace game {

inline constexpr const char* kSettingGeocodeServer = "geocode.server";
inline constexpr const char* kSettingGeocodeKey = "geocode.key";  // secret; only for a service that wants one
inline constexpr const char* kGeocodePath = "/maps/api/geocode/xml";
// The largest answer read; anything longer is refused unread.
inline constexpr size_t kGeocodeAnswerCap = 64 * 1024;

// A coordinate in general decimal form with up to 7 significant digits ("21.0285").
std::string GeocodeCoordinate(float degrees);
// base + path + "?latlng=LAT,LON&sensor=true", and "&key=" only when a key is given.
std::string GeocodeAddress(std::string_view base, engine::LocationFix fix, std::string_view key);
// The same address for the log: coordinates to one decimal, and never the key.
std::string GeocodeAddressForLog(std::string_view base, engine::LocationFix fix);

struct GeocodeCountry {
  std::string code;     // empty when the answer gives none
  std::string problem;  // why not, for the log
};

// The short name of the first address component of the first result typed "country" (or, when
// that component has none, the last short name before it). Needs status "OK".
GeocodeCountry CountryFromGeocodeAnswer(std::string_view body);

}  // namespace game
