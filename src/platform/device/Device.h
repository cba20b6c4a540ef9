#pragma once
// The device the game runs on: language, unique identifier, screen, location service, opening
// addresses and quitting. Tests build one from a profile; the game builds one from the system.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Location.h"

namespace engine {

class Settings;

// The system languages in the platform's order; the numbers are fixed.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown
};
const char* SystemLanguageName(SystemLanguage language);
// A POSIX locale name ("fr_FR.UTF-8", "zh_TW", "C") as a system language.
SystemLanguage LanguageFromLocale(std::string_view locale);

struct DeviceProfile {
  SystemLanguage language = SystemLanguage::English;
  std::string uniqueIdentifier;  // empty: derived from the machine and kept in the data folder
  // Where the machine's own id is read from, first found first; the identifier is derived from it,
  // so a damaged identifier file is made again with the same value.
  std::vector<std::filesystem::path> machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
  int screenWidth = 480, screenHeight = 800;
  bool locationEnabledByUser = false;  // the location service is off unless set
  // Where the location comes from, first set first: a given source, a fixed position, the system's
  // service. With none of them, starting the service fails.
  std::shared_ptr<LocationSource> locationSource;
  std::optional<LocationFix> fixedLocation;
  bool systemLocation = false;
  bool openUrlsForReal = false;        // false: addresses are recorded, not opened
};

class Device {
 public:
  Device(DeviceProfile profile, std::filesystem::path dataDir);
  // The profile of this machine: language from LC_ALL, LC_MESSAGES or LANG, the system's location service.
  static DeviceProfile SystemProfile();
  // A fixed position from the setting "location.fixed" replaces the system's; a setting that is not
  // "LAT,LON" is logged and ignored.
  static void ApplyLocationSettings(DeviceProfile& profile, const Settings& settings);

  SystemLanguage Language() const { return profile_.language; }
  void SetLanguage(SystemLanguage language) { profile_.language = language; }
  // Stable for this install: the profile's, or the one kept in the data folder, or else derived from
  // the machine id with a keyed hash (random without a machine id) and kept there. A kept identifier
  // that is not 40 hex digits (a cut file) is made again and rewritten whole.
  const std::string& UniqueIdentifier();
  // While the identifier in use was made at this launch (no kept one) or is the one derived from this
  // machine's id: what earlier versions of the game derived from the same id, so an install that lost
  // its device-id file can find the key of its saves again. Nothing otherwise (a pinned identifier,
  // another kept one, no machine id).
  std::optional<std::string> EarlierIdentifier();
  // Uses the identifier from now on and keeps it in the data folder; false (and nothing changes)
  // when the profile pins one or it is not 40 lowercase hex digits.
  bool KeepIdentifier(const std::string& identifier);
  // A random identifier generated once and kept in the data folder; for when the identifier is unusable.
  const std::string& FallbackIdentifier();

  int ScreenWidth() const { return profile_.screenWidth; }
  int ScreenHeight() const { return profile_.screenHeight; }
  void SetScreenSize(int width, int height);

  // The player's consent to use the location; starting without it fails.
  bool LocationEnabledByUser() const { return profile_.locationEnabledByUser; }
  void SetLocationEnabledByUser(bool enabled) { profile_.locationEnabledByUser = enabled; }
  void StartLocation();
  void StopLocation();
  // Reading the status lets the source take in its service's answers.
  LocationStatus GetLocationStatus();
  LocationFix LastLocationFix() const;

  // The install's data folder (saves, kept identifiers, the social login).
  const std::filesystem::path& DataFolder() const { return dataDir_; }

  // Opens an http or https address in the browser, without a shell; anything else is refused.
  bool OpenUrl(const std::string& url);
  // Only these addresses are ever opened: http and https.
  static bool IsWebAddress(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  // Opens a folder in the desktop's file manager (as a file:// address, without a shell), only
  // when it lies inside root (both must exist); anything else is refused.
  bool OpenFolder(const std::filesystem::path& folder, const std::filesystem::path& root);

 private:
  // The kept identifier, else generated, written whole; made tells which.
  std::string ReadOrCreateIdFile(const char* fileName, const std::string& generated, bool* made = nullptr);

  bool SpawnOpener(const std::string& address);

  DeviceProfile profile_;
  std::filesystem::path dataDir_;
  std::string identifier_;
  std::string derived_;  // from the machine id with the keyed hash; empty without a usable machine id
  std::string earlier_;  // from the machine id as earlier versions did
  bool identifierMade_ = false;  // no kept identifier was found at this launch
  std::string fallbackIdentifier_;
  LocationSource* Source();

  std::unique_ptr<LocationSource> ownSource_;  // the fixed or system source, made at the first start
  bool locationFailed_ = false;                // started with no consent or no source
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
