/*
 * Answers the game's questions about its machine from a profile held by the Device, filling in the
 * rest on demand. The identifier is settled at its first use, from the profile, the kept file, the
 * machine id or random digits, and then cached. Location calls go through one source, with a
 * separate flag for a start that could not happen. Both ways of opening an address check it,
 * record it and, only if the profile allows, hand it to xdg-open.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/device/EarlierDeviceIdentifier.h"

// POSIX leaves this for the program to declare. SpawnOpener passes it on, so the opener sees the
// same session variables, such as DISPLAY.
extern char** environ;

namespace engine {
namespace {
// Indexed by the numeric value of SystemLanguage, so the order must match the enum; an entry added
// to only one of them shifts each name after it.
constexpr const char* kLanguageNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
    "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};

struct LocaleLanguage {
  const char* code;
  SystemLanguage language;
};
// Chinese is absent because LanguageFromLocale settles "zh" before it searches here. Several codes
// may share a language, as nb, nn and no do.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}};

std::string RandomHex40() {
  std::random_device device;
  // The steady clock is mixed in, so the seed still varies where random_device is deterministic,
  // which the standard permits.
  std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device() ^
                            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::string out;
  // Each round adds 16 zero-padded digits, so three rounds give 48 and the last 8 are cut.
  while (out.size() < 40) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(generator()));
    out += buffer;
  }
  return out.substr(0, 40);
}

std::string ReadFirstLine(const std::filesystem::path& path) {
  std::string line = ReadRegularFile(path, 4096).text;
  // Without a newline, find gives npos and substr keeps the whole text. Trailing carriage returns
  // and spaces must go too, or a sound identifier would fail the 40-character check.
  line = line.substr(0, line.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// Every identifier this class writes has this form; anything else in the file is a cut or damaged copy.
bool IsKeptIdentifier(const std::string& text) {
  if (text.size() != 40) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  // A negative value turns into a huge index here, so it also ends as "Unknown".
  auto index = static_cast<size_t>(language);
  return index < std::size(kLanguageNames) ? kLanguageNames[index] : "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  if (locale.empty()) return SystemLanguage::Unknown;
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return SystemLanguage::English;
  std::string code;
  // Keeps what precedes the first separator, in lower case: "pt_BR.UTF-8" gives "pt" and
  // "sr@latin" gives "sr".
  for (char c : locale) {
    if (c == '_' || c == '.' || c == '@' || c == '-') break;
    code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (code == "zh") {
    // Region or script decides, wherever it stands in the name: "zh_TW.UTF-8" and "zh_Hant" are
    // traditional, while "zh_CN" and a bare "zh" are simplified. The search is case-sensitive.
    bool traditional = locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
                       locale.find("Hant") != std::string_view::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (const auto& entry : kLocaleLanguages)
    if (code == entry.code) return entry.language;
  return SystemLanguage::Unknown;
}

DeviceProfile Device::SystemProfile() {
  DeviceProfile profile;
  const char* locale = nullptr;
  // The order is the precedence POSIX gives these variables for messages. An empty one counts as
  // unset, and with none set the "C" below yields English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  profile.language = LanguageFromLocale(locale ? locale : "C");
  profile.openUrlsForReal = true;
  profile.systemLocation = true;
  return profile;
}

// Call this before building the Device, which holds its own copy of the profile. The position set
// here outranks the system's service in Source(), but not a source given by the profile.
void Device::ApplyLocationSettings(DeviceProfile& profile, const Settings& settings) {
  if (!settings.Has(kSettingLocationFixed)) return;
  if (std::optional<LocationFix> fix = ParseFixedLocation(settings.Get(kSettingLocationFixed))) {
    profile.fixedLocation = fix;
  } else {
    Log::Warningf("setting %s is not \"latitude,longitude\" in degrees; it is ignored", kSettingLocationFixed);
  }
}

Device::Device(DeviceProfile profile, std::filesystem::path dataDir)
    : profile_(std::move(profile)), dataDir_(std::move(dataDir)) {}

// Returns a usable identifier even if nothing can be stored. After a failed write the next launch
// generates again: a derived value comes out the same, a random one does not.
std::string Device::ReadOrCreateIdFile(const char* fileName, const std::string& generated, bool* made) {
  // Set first so that it also holds for the early return without a data folder; only a sound kept
  // identifier clears it.
  if (made) *made = true;
  if (dataDir_.empty()) return generated;
  std::filesystem::path path = dataDir_ / fileName;
  std::string stored = ReadFirstLine(path);
  if (IsKeptIdentifier(stored)) {
    if (made) *made = false;
    return stored;
  }
  if (!stored.empty()) Log::Warningf("the device identifier in %s is damaged; it is made again", path.c_str());
  // The error code keeps this from throwing. Its value is not examined; a problem is reported only
  // by the write below.
  std::error_code error;
  std::filesystem::create_directories(dataDir_, error);
  // Written whole or not at all: a cut identifier would unkey every saved value.
  std::string problem;
  if (!WriteFileAtomically(path, generated + "\n", problem))
    Log::Warningf("could not keep the device identifier in %s (%s)", path.c_str(), problem.c_str());
  return generated;
}

const std::string& Device::UniqueIdentifier() {
  if (!profile_.uniqueIdentifier.empty()) return profile_.uniqueIdentifier;
  if (identifier_.empty()) {
    std::string machineId;
    std::filesystem::path source;
    // The first file with any text ends the search, even if that text proves not to be a valid id.
    // The path is remembered for the warning below.
    for (const std::filesystem::path& file : profile_.machineIdFiles) {
      machineId = ReadFirstLine(file);
      source = file;
      if (!machineId.empty()) break;
    }
    if (!machineId.empty()) {
      // Both values are worked out even when a kept file wins below, because EarlierIdentifier
      // compares against derived_ and returns earlier_.
      derived_ = DeriveDeviceIdentifier(machineId).value_or("");
      earlier_ = EarlierVersionsDeviceIdentifier(machineId);
      if (derived_.empty())
        Log::Warningf("the machine id in %s is not a 128-bit id; the device identifier is a random one", source.c_str());
    }
    identifier_ = ReadOrCreateIdFile("device-id", derived_.empty() ? RandomHex40() : derived_, &identifierMade_);
  }
  return identifier_;
}

std::optional<std::string> Device::EarlierIdentifier() {
  // Called for its effect: it fills identifier_, derived_, earlier_ and identifierMade_, which the
  // checks below read.
  UniqueIdentifier();
  if (!profile_.uniqueIdentifier.empty() || earlier_.empty()) return std::nullopt;
  // A kept identifier that differs from the derived one came from elsewhere, such as a random one
  // or one adopted through KeepIdentifier, so the machine id says nothing about it.
  if (!identifierMade_ && (derived_.empty() || identifier_ != derived_)) return std::nullopt;
  return earlier_;
}

// The switch in memory comes first and stands even if the write fails, so true does not promise
// that the next launch will see it. A reference obtained from UniqueIdentifier shows the new value
// too. Called before UniqueIdentifier, it fills the cache, so the machine id is never read and
// EarlierIdentifier returns nothing.
bool Device::KeepIdentifier(const std::string& identifier) {
  if (!profile_.uniqueIdentifier.empty() || !IsKeptIdentifier(identifier)) return false;
  identifier_ = identifier;
  identifierMade_ = false;
  if (dataDir_.empty()) return true;
  const std::filesystem::path path = dataDir_ / "device-id";
  std::string problem;
  if (!WriteFileAtomically(path, identifier + "\n", problem))
    Log::Warningf("could not keep the device identifier in %s (%s)", path.c_str(), problem.c_str());
  return true;
}

const std::string& Device::FallbackIdentifier() {
  // The cache limits the file access to once per launch. The random digits are made before the
  // file is read and are dropped if a kept identifier is found.
  if (fallbackIdentifier_.empty()) fallbackIdentifier_ = ReadOrCreateIdFile("device-id-fallback", RandomHex40());
  return fallbackIdentifier_;
}

void Device::SetScreenSize(int width, int height) {
  // Zero or negative sizes become 1, so dividing by either dimension stays defined after this
  // call.
  profile_.screenWidth = width > 0 ? width : 1;
  profile_.screenHeight = height > 0 ? height : 1;
}

// Creates the device's own source on first need and keeps it, so start, stop and status reach the
// same object. That need may be a stop or a status query, not just a start. A null result is not
// remembered, and the next call tries again.
LocationSource* Device::Source() {
  if (profile_.locationSource) return profile_.locationSource.get();
  if (!ownSource_) {
    if (profile_.fixedLocation)
      ownSource_ = std::make_unique<FixedLocationSource>(*profile_.fixedLocation);
    else if (profile_.systemLocation)
      ownSource_ = MakeSystemLocationSource();
  }
  return ownSource_.get();
}

void Device::StartLocation() {
  // Without consent Source() is not called, so a refused start creates no system source. Each
  // start also rewrites the failure flag, so a retry after consent clears the earlier failure.
  LocationSource* source = profile_.locationEnabledByUser ? Source() : nullptr;
  locationFailed_ = !source;
  if (source) source->Start();
}

void Device::StopLocation() {
  // Clearing the flag ends the Failed state left by a refused start; the status then comes from
  // the source again.
  locationFailed_ = false;
  if (LocationSource* source = Source()) source->Stop();
}

LocationStatus Device::GetLocationStatus() {
  if (locationFailed_) return LocationStatus::Failed;
  LocationSource* source = Source();
  return source ? source->Status() : LocationStatus::Stopped;
}

LocationFix Device::LastLocationFix() const {
  // Reads the sources directly because Source() may create one, which a const method cannot do.
  // Until one exists the fix is 0, 0.
  if (profile_.locationSource) return profile_.locationSource->LastFix();
  return ownSource_ ? ownSource_->LastFix() : LocationFix{};
}

bool Device::IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

bool Device::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("refused to open an address that is not http or https");
    return false;
  }
  // Recorded before any attempt, so the list also holds addresses whose opener failed to start.
  openedUrls_.push_back(url);
  if (!profile_.openUrlsForReal) return true;
  return SpawnOpener(url);
}

bool Device::OpenFolder(const std::filesystem::path& folder, const std::filesystem::path& root) {
  std::error_code error;
  // canonical resolves symbolic links and ".." and fails for a missing path, so the comparison
  // below works on real locations, not on the spelling given.
  const std::filesystem::path inside = std::filesystem::canonical(folder, error);
  if (error) return Log::Warning("refused to open a folder that does not exist"), false;
  const std::filesystem::path base = std::filesystem::canonical(root, error);
  if (error || !std::filesystem::is_directory(inside, error))
    return Log::Warning("refused to open a folder outside the allowed one"), false;
  // Compares whole path components: with root /data/game, /data/game/saves passes and /data/game2
  // does not, though a plain string prefix would accept it. The root itself passes too.
  const auto [end, rest] = std::mismatch(base.begin(), base.end(), inside.begin(), inside.end());
  if (end != base.end()) return Log::Warning("refused to open a folder outside the allowed one"), false;
  // file:// with every byte outside the unreserved set escaped, so the path stays one address.
  std::string address = "file://";
  static const char* kHex = "0123456789ABCDEF";
  // The byte must be unsigned: as a negative char, c >> 4 would index before kHex. A space becomes
  // %20, and a UTF-8 é becomes %C3%A9.
  for (unsigned char c : inside.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  openedUrls_.push_back(address);
  if (!profile_.openUrlsForReal) return true;
  return SpawnOpener(address);
}

bool Device::SpawnOpener(const std::string& address) {
  // Run the desktop opener directly: the address is one argument, never parsed by a shell.
  pid_t pid = 0;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  // posix_spawnp looks the program up in PATH and returns an error number instead of setting
  // errno. Success means only that the opener started; its exit status is not examined.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("could not start xdg-open to open an address");
    return false;
  }
  // Reap the opener when it ends, so no finished process lingers.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
