#pragma once
// Settings of an install: server addresses, ids, keys and tuning values, by dotted name.
// Later sources override earlier ones: built-in defaults given at the call, the settings file,
// PLIMBURY_* environment variables ("score.server" <- PLIMBURY_SCORE_SERVER), then the command line.
// Names marked secret are never written to the log.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  // The file of the user's configuration folder: $XDG_CONFIG_HOME/plimbury/settings.conf.
  static std::filesystem::path DefaultFile();

  // "name = value" lines; '#' starts a comment. A missing file is fine, a bad line is logged and skipped;
  // anything but a regular file (a FIFO would block the start) is refused with a warning.
  void LoadFile(const std::filesystem::path& file);
  // Reads PLIMBURY_<NAME> for every name already known or listed.
  void LoadEnvironment(std::initializer_list<std::string_view> names = {});
  void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
  void MarkSecret(std::string name) { secrets_.insert(std::move(name)); }

  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::string Get(const std::string& name, std::string_view fallback = {}) const;
  int GetInt(const std::string& name, int fallback) const;
  float GetFloat(const std::string& name, float fallback) const;
  bool IsSecret(const std::string& name) const { return secrets_.count(name) > 0; }
  // "name=value" pairs for the log, with secrets masked.
  std::string Describe() const;

  static std::string EnvironmentName(std::string_view name);

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> secrets_;
};

}  // namespace engine
