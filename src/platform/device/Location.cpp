/*
 * Reads a "latitude,longitude" setting strictly: both halves must be complete numbers within
 * range, or there is no fix at all.
 */
#include "platform/device/Location.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<double> Degrees(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts a leading minus but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early means leftover text, as in "12.5N". The finite check is needed because
  // from_chars also parses "inf" and "nan".
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<LocationFix> ParseFixedLocation(std::string_view text) {
  // Splits at the first comma; a second one lands in the longitude and makes it fail.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> latitude = Degrees(text.substr(0, comma));
  const std::optional<double> longitude = Degrees(text.substr(comma + 1));
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) return std::nullopt;
  return LocationFix{static_cast<float>(*latitude), static_cast<float>(*longitude)};
}

}  // namespace engine
