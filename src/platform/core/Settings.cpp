/*
 * Collects named text values from a file and the environment into one map and converts them when
 * they are read. Each source overwrites what is there, so the order of the load calls decides
 * which one wins. The number getters fall back to the caller's default when the name is absent or
 * its text does not parse.
 */
#include "platform/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}
}  // namespace

std::filesystem::path Settings::DefaultFile() {
  // A variable that is set but empty counts as unset. With neither variable the path is relative
  // to the working directory.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::filesystem::path(config) / "plimbury" / "settings.conf";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "plimbury" / "settings.conf";
  return "settings.conf";
}

void Settings::LoadFile(const std::filesystem::path& file) {
  FileText read = ReadRegularFile(file);
  if (read.status == ReadStatus::Missing) return;
  if (read.status != ReadStatus::Ok) {
    Log::Warningf("settings file %s cannot be read (%s); using the defaults", file.string().c_str(),
                  read.problem.c_str());
    return;
  }
  std::istringstream in(read.text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string text = Trim(line);
    // A '#' counts only at the start of the trimmed line; "port = 80 # web" keeps "80 # web" as
    // its value.
    if (text.empty() || text[0] == '#') continue;
    size_t equals = text.find('=');
    // Splits at the first '=', so "a = b=c" gives the value "b=c". A line without '=' and one with
    // nothing before it both end up with an empty name.
    std::string name = equals == std::string::npos ? std::string() : Trim(std::string_view(text).substr(0, equals));
    if (name.empty()) {
      Log::Warningf("%s:%d is not 'name = value'; skipped", file.string().c_str(), number);
      continue;
    }
    values_[name] = Trim(std::string_view(text).substr(equals + 1));
  }
}

std::string Settings::EnvironmentName(std::string_view name) {
  std::string env = "PLIMBURY_";
  // Dots and dashes both become '_', so "net.max-rate" reads PLIMBURY_NET_MAX_RATE, and names that
  // differ only in those marks share a variable.
  for (char c : name) env += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return env;
}

void Settings::LoadEnvironment(std::initializer_list<std::string_view> names) {
  // Merges known and listed names, so each is looked up once.
  std::set<std::string> all;
  for (const auto& [name, value] : values_) all.insert(name);
  for (std::string_view name : names) all.insert(std::string(name));
  for (const std::string& name : all)
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) values_[name] = value;
}

std::string Settings::Get(const std::string& name, std::string_view fallback) const {
  auto found = values_.find(name);
  return found == values_.end() ? std::string(fallback) : found->second;
}

int Settings::GetInt(const std::string& name, int fallback) const {
  auto found = values_.find(name);
  if (found == values_.end()) return fallback;
  char* end = nullptr;
  long value = std::strtol(found->second.c_str(), &end, 10);
  // Rejects text with no digits and text with anything after the number, such as "12ms". The
  // warning gives the name but not the value, which may be secret.
  if (end == found->second.c_str() || *end != '\0') {
    Log::Warningf("setting %s is not a whole number; using %d", name.c_str(), fallback);
    return fallback;
  }
  return static_cast<int>(value);
}

float Settings::GetFloat(const std::string& name, float fallback) const {
  auto found = values_.find(name);
  if (found == values_.end()) return fallback;
  char* end = nullptr;
  float value = std::strtof(found->second.c_str(), &end);
  if (end == found->second.c_str() || *end != '\0') {
    Log::Warningf("setting %s is not a number; using %g", name.c_str(), static_cast<double>(fallback));
    return fallback;
  }
  return value;
}

std::string Settings::Describe() const {
  std::string out;
  for (const auto& [name, value] : values_) {
    if (!out.empty()) out += ' ';
    // Names must be marked secret before this is called, or their values appear in full. Pairs
    // come out sorted by name, the map's order.
    out += name + "=" + (IsSecret(name) ? std::string("(set)") : value);
  }
  return out;
}

}  // namespace engine
