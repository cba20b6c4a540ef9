/*
 * Builds the reverse-geocoding request address and reads a country code from the XML answer;
 * sending the request is left to the caller. The address exists in two forms: a precise one for
 * the request, with the key if there is one, and a coarse one for the log.
 * CountryFromGeocodeAnswer stops at the first thing the answer lacks and returns the reason in
 * place of a code.
 */
#include "online/GeocodeExchange.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/net/FormEncoding.h"
#include "platform/net/XmlReader.h"

namespace game {
namespace {

std::string JoinPath(std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  // kGeocodePath starts with a slash, so the base must have lost its own to avoid a double one.
  return std::string(base) + kGeocodePath;
}

// The status as the service's own words go ("ZERO_RESULTS"); anything else in it is left out of the log.
std::string LoggableStatus(const std::string& status) {
  // Looking at 40 characters at most and keeping only capitals and underscores stops the answer
  // from putting line breaks or long text into the log.
  std::string shown;
  for (char c : status.substr(0, 40))
    if ((c >= 'A' && c <= 'Z') || c == '_') shown += c;
  return shown.empty() ? "an unknown status" : shown;
}

}  // namespace

std::string GeocodeCoordinate(float degrees) {
  char buffer[32];
  // to_chars ignores the locale, so the decimal mark is a point and cannot be confused with the
  // comma between the two coordinates.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::general, 7);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string GeocodeAddress(std::string_view base, engine::LocationFix fix, std::string_view key) {
  std::string url = JoinPath(base) + "?latlng=" + GeocodeCoordinate(fix.latitude) + "," +
                    GeocodeCoordinate(fix.longitude) + "&sensor=true";
  // The key may hold characters that have a meaning in a query, so it is encoded.
  if (!key.empty()) url += "&key=" + engine::net::PercentEncode(key);
  return url;
}

std::string GeocodeAddressForLog(std::string_view base, engine::LocationFix fix) {
  char coordinates[64];
  // One decimal hides the exact place: 21.0285,105.8542 is logged as 21.0,105.9.
  std::snprintf(coordinates, sizeof coordinates, "%.1f,%.1f", static_cast<double>(fix.latitude),
                static_cast<double>(fix.longitude));
  return JoinPath(base) + "?latlng=" + coordinates + "&sensor=true";
}

GeocodeCountry CountryFromGeocodeAnswer(std::string_view body) {
  engine::net::XmlDocument document;
  std::string error;
  if (!document.Load(body, kGeocodeAnswerCap, error)) return {{}, "the answer is refused: " + error};
  const engine::net::XmlNode status = document.FirstElementByTag("status");
  if (!status) return {{}, "the answer has no status"};
  if (status.Text() != "OK") return {{}, "the service answered " + LoggableStatus(status.Text())};
  const engine::net::XmlNode result = document.FirstElementByTag("result");
  if (!result) return {{}, "the answer has no result"};

  // Carried over from one component to the next and overwritten by each later short_name: with
  // "HN" and then "VN" in the component typed country, the result is "VN".
  std::string candidate;
  bool haveCandidate = false, found = false;
  // found is tested only between components, so the matching one is read to its end and its
  // short_name counts whether it stands before or after the type.
  for (engine::net::XmlNode component = result.FirstChild(); component && !found;
       component = component.NextSibling()) {
    if (component.Name() != "address_component") continue;
    for (engine::net::XmlNode part = component.FirstChild(); part; part = part.NextSibling()) {
      if (part.Name() == "short_name") {
        candidate = part.Text();
        haveCandidate = true;
      } else if (part.Name() == "type" && part.Text() == "country") {
        found = true;
      }
    }
  }
  if (!found) return {{}, "the answer names no country"};
  if (!haveCandidate) return {{}, "the country has no short name"};
  return {candidate, {}};
}

}  // namespace game
