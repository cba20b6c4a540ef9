// The identifier is stable for an install, the language follows the locale, and only web addresses open.
#include <gtest/gtest.h>

#include <systemd/sd-id128.h>

#include <chrono>
#include <fstream>

#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Builds engine::Device objects from a DeviceProfile and a temporary data folder, then checks
// identifiers, languages, web addresses and location. The profile says where the machine id and
// the location come from or pins the identifier, while the folder keeps the identifier between
// objects. A second Device on the same folder therefore plays the part of the next start of the
// game.
std::string FirstLine(const std::filesystem::path& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

// Capitals fail as well, since the allowed set holds only lower-case digits; the length test is
// needed because find_first_not_of also accepts an empty text.
bool IsHex40(const std::string& text) {
  return text.size() == 40 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Identity is forever: these values are what players' saves and score-server players are keyed by.
TEST(Device, TheIdentifierIsAKeyedHashOfTheMachineId) {
  struct Case {
    const char* machineId;
    const char* identifier;  // nullptr: a random one, kept
    const char* earlier;     // what earlier versions derived from the text
  };
  const Case cases[] = {
      {"3c1d5e0f9a8b47c6b2d1e0f9a8b7c6d5", "290133d2b6c24aaea917f72f40762e13aacba98a",
       "78fee4151967a5f150555cf3edf60508b8d3bbac"},
      // The UUID form is the same machine; earlier versions hashed the text, so theirs differs.
      {"3c1d5e0f-9a8b-47c6-b2d1-e0f9a8b7c6d5", "290133d2b6c24aaea917f72f40762e13aacba98a",
       "a09ccbee48f3fe2ff078a0e11b6e47eefe8845ee"},
      // Not a usable machine id: a random identifier, but earlier versions hashed even these.
      {"uninitialized", nullptr, "d1d2bf3b86f4b24c5f777f20982f6f1b15483dc2"},
      {"00000000000000000000000000000000", nullptr, "7c02c15d9cbe35a51d8cd65ef27ef4e489ef1fe8"},
  };
  for (const Case& c : cases) {
    plimbury_test::TempDir dir;
    std::ofstream(dir.Path() / "machine-id") << c.machineId << "\n";
    engine::DeviceProfile profile;
    // The first path does not exist, so the identifier is right only if Device goes on to the next
    // file in the list.
    profile.machineIdFiles = {dir.Path() / "missing", dir.Path() / "machine-id"};
    std::string id;
    {
      // The first Device and the log capture end with this block. The second Device below has to
      // find its identifier through the files, as after a restart.
      plimbury_test::LogCapture log;
      engine::Device device(profile, dir.Path() / "data");
      id = device.UniqueIdentifier();
      // The complaint must appear for exactly the rows without a fixed identifier, where the text
      // is no usable machine id.
      EXPECT_EQ(log.Contains("not a 128-bit id"), c.identifier == nullptr) << c.machineId;
      if (c.identifier) {
        EXPECT_EQ(id, c.identifier) << c.machineId;
      }
      EXPECT_EQ(device.EarlierIdentifier().value_or("none"), c.earlier) << c.machineId;
      EXPECT_NE(id, c.earlier) << c.machineId;
    }
    EXPECT_TRUE(IsHex40(id)) << c.machineId;
    // The start of the machine id must not show up in the identifier: for the first row,
    // "3c1d5e0f" may not occur anywhere in it.
    EXPECT_EQ(id.find(std::string(c.machineId).substr(0, 8)), std::string::npos) << c.machineId;
    EXPECT_EQ(FirstLine(dir.Path() / "data" / "device-id"), id) << c.machineId;
    engine::Device again(profile, dir.Path() / "data");
    EXPECT_EQ(again.UniqueIdentifier(), id) << c.machineId;
    // On the first start even the random rows reported an earlier identifier. On the second, a
    // random one has been kept and there is nothing earlier to report, while the hashed rows still
    // report theirs.
    EXPECT_EQ(again.EarlierIdentifier().has_value(), c.identifier != nullptr)
        << c.machineId << ": a kept random identifier is the install's own";
  }
}

// The same derivation as systemd's own application-specific id, checked on this machine's id.
TEST(Device, TheIdentifierBeginsWithSystemdsApplicationSpecificId) {
  // The identifier has to be derived with these same 16 bytes, or its beginning will not match
  // what systemd returns.
  constexpr sd_id128_t kGameAppId = {{0x25, 0x82, 0xae, 0xa0, 0x32, 0xaf, 0x4a, 0x96, 0x84, 0x9a, 0x26, 0x4c, 0x07,
                                      0xff, 0x6a, 0xf2}};
  sd_id128_t expected{};
  if (sd_id128_get_machine_app_specific(kGameAppId, &expected) < 0) GTEST_SKIP() << "this machine has no machine id";
  char text[SD_ID128_STRING_MAX];
  plimbury_test::TempDir dir;
  engine::Device device(engine::DeviceProfile{}, dir.Path());
  // systemd's id is 128 bits, which makes 32 hex digits, while the identifier has 40. Only the
  // first 32 are compared here.
  EXPECT_EQ(device.UniqueIdentifier().substr(0, 32), sd_id128_to_string(expected, text));
}

TEST(Device, AKeptIdentifierStaysAndOnlyAWellFormedOneIsKept) {
  plimbury_test::TempDir dir;
  std::ofstream(dir.Path() / "machine-id") << "3c1d5e0f9a8b47c6b2d1e0f9a8b7c6d5\n";
  std::filesystem::create_directories(dir.Path() / "data");
  const std::string kept(40, '7');
  // Written before the Device is made, and different from what the machine id would give, so the
  // next check proves that the kept file wins over the machine id.
  std::ofstream(dir.Path() / "data" / "device-id") << kept << "\n";
  engine::DeviceProfile profile;
  profile.machineIdFiles = {dir.Path() / "machine-id"};
  engine::Device device(profile, dir.Path() / "data");
  EXPECT_EQ(device.UniqueIdentifier(), kept);
  EXPECT_FALSE(device.EarlierIdentifier().has_value()) << "an identifier of its own is never swapped";
  // Each text breaks one rule: one digit too few, capitals, a letter outside hex, and nothing at
  // all. The file must still hold the old identifier afterwards.
  for (const std::string& refused : {std::string(39, 'a'), std::string(40, 'A'), std::string(40, 'g'), std::string()})
    EXPECT_FALSE(device.KeepIdentifier(refused)) << refused;
  EXPECT_EQ(FirstLine(dir.Path() / "data" / "device-id"), kept);
  const std::string other(40, 'b');
  // An accepted identifier takes effect in the running object and in the file, which is why a new
  // Device on the same folder reports it too.
  EXPECT_TRUE(device.KeepIdentifier(other));
  EXPECT_EQ(device.UniqueIdentifier(), other);
  EXPECT_EQ(engine::Device(profile, dir.Path() / "data").UniqueIdentifier(), other);
}

TEST(Device, IdentifiersAreKeptInTheDataFolder) {
  plimbury_test::TempDir dir;
  std::string id, fallback;
  {
    engine::Device device(engine::DeviceProfile{}, dir.Path());
    id = device.UniqueIdentifier();
    fallback = device.FallbackIdentifier();
  }
  engine::Device again(engine::DeviceProfile{}, dir.Path());
  EXPECT_GE(id.size(), 16u);
  EXPECT_EQ(again.UniqueIdentifier(), id);
  EXPECT_EQ(again.FallbackIdentifier(), fallback);
  EXPECT_NE(fallback, id);
  engine::DeviceProfile pinned;
  // A pinned identifier wins although this folder already holds a kept one, and it need not have
  // the form of 40 hex digits.
  pinned.uniqueIdentifier = "test-device";
  EXPECT_EQ(engine::Device(pinned, dir.Path()).UniqueIdentifier(), "test-device");
}

TEST(Device, LanguageFromLocale) {
  struct Case {
    const char* locale;
    engine::SystemLanguage language;
  };
  // The region matters for Chinese, where TW and CN give different scripts. The encoding after the
  // dot and the modifier after the @ change nothing. "C" counts as English, but an empty locale is
  // unknown.
  const Case cases[] = {
      {"fr_FR.UTF-8", engine::SystemLanguage::French},     {"ja_JP", engine::SystemLanguage::Japanese},
      {"zh_TW.UTF-8", engine::SystemLanguage::ChineseTraditional}, {"zh_CN", engine::SystemLanguage::ChineseSimplified},
      {"pt_BR.UTF-8", engine::SystemLanguage::Portuguese}, {"C", engine::SystemLanguage::English},
      {"", engine::SystemLanguage::Unknown},               {"ar_EG.UTF-8@latin", engine::SystemLanguage::Arabic},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Device, OnlyWebAddressesAreOpened) {
  plimbury_test::TempDir dir;
  engine::Device device(engine::DeviceProfile{}, dir.Path());
  EXPECT_TRUE(device.OpenUrl("https://example.org/privacy"));
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "-x", "ftp://host", ""})
    EXPECT_FALSE(device.OpenUrl(refused)) << refused;
  // Only the accepted address is recorded; the five refused ones leave no trace in the list.
  ASSERT_EQ(device.OpenedUrls().size(), 1u);
}

TEST(Device, LocationFailsAtOnceWithoutConsentOrSource) {
  plimbury_test::TempDir dir;
  struct Case {
    const char* name;
    bool allowed;
    bool system;
  };
  // The system's service is asked only with consent; with no bus or no service it fails at once.
  for (const Case& c : {Case{"not allowed", false, true}, Case{"no source", true, false}, Case{"system", true, true}}) {
    engine::DeviceProfile profile;
    profile.locationEnabledByUser = c.allowed;
    profile.systemLocation = c.system;
    engine::Device device(profile, dir.Path());
    // A steady clock is used because a change of the system time must not affect the measured
    // span. The limit of two seconds catches a StartLocation that waits for an answer.
    const auto started = std::chrono::steady_clock::now();
    device.StartLocation();
    const engine::LocationStatus status = device.GetLocationStatus();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
    if (c.system && status != engine::LocationStatus::Failed) {
      // A machine with a location service: it answers later, never in the call.
      EXPECT_EQ(status, engine::LocationStatus::Initializing) << c.name;
    } else {
      EXPECT_EQ(status, engine::LocationStatus::Failed) << c.name;
    }
    device.StopLocation();
    // StopLocation also clears a failure, so the status does not stay Failed after a stop.
    EXPECT_NE(device.GetLocationStatus(), engine::LocationStatus::Failed) << c.name;
  }
}

TEST(Device, AFixedLocationComesFromTheSettings) {
  struct Case {
    const char* setting;
    bool fixed;
    float latitude, longitude;
  };
  // A setting is taken only if it is exactly two numbers in range, with blanks and a plus sign
  // allowed. The limits themselves count as valid: "90,-180" passes, while 91 for the latitude and
  // 180.5 for the longitude do not. "nan" is refused although number parsers commonly accept it.
  const Case cases[] = {
      {"21.0285,105.8048", true, 21.0285f, 105.8048f}, {" -33.87 , +151.2 ", true, -33.87f, 151.2f},
      {"90,-180", true, 90, -180},                     {"91,0", false, 0, 0},
      {"0,180.5", false, 0, 0},                        {"21.0285", false, 0, 0},
      {"1,2,3", false, 0, 0},                          {"nan,1", false, 0, 0},
      {"north,east", false, 0, 0},                     {"", false, 0, 0},
  };
  plimbury_test::TempDir dir;
  for (const Case& c : cases) {
    engine::Settings settings;
    settings.Set("location.fixed", c.setting);
    engine::DeviceProfile profile = engine::Device::SystemProfile();
    engine::Device::ApplyLocationSettings(profile, settings);
    ASSERT_EQ(profile.fixedLocation.has_value(), c.fixed) << c.setting;
    if (!c.fixed) continue;
    profile.locationEnabledByUser = true;
    engine::Device device(profile, dir.Path());
    device.StartLocation();
    // A fixed location is there as soon as StartLocation returns, with no Initializing phase as
    // with the system's service.
    EXPECT_EQ(device.GetLocationStatus(), engine::LocationStatus::Running) << c.setting;
    EXPECT_FLOAT_EQ(device.LastLocationFix().latitude, c.latitude) << c.setting;
    EXPECT_FLOAT_EQ(device.LastLocationFix().longitude, c.longitude) << c.setting;
  }
}

}  // namespace
