// The identifier is stable for an install, the language follows the locale, and only web addresses open.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "support/TempDir.h"

namespace {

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
  pinned.uniqueIdentifier = "test-device";
  EXPECT_EQ(engine::Device(pinned, dir.Path()).UniqueIdentifier(), "test-device");
}

TEST(Device, LanguageFromLocale) {
  struct Case {
    const char* locale;
    engine::SystemLanguage language;
  };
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
    EXPECT_NE(device.GetLocationStatus(), engine::LocationStatus::Failed) << c.name;
  }
}

TEST(Device, AFixedLocationComesFromTheSettings) {
  struct Case {
    const char* setting;
    bool fixed;
    float latitude, longitude;
  };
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
    EXPECT_EQ(device.GetLocationStatus(), engine::LocationStatus::Running) << c.setting;
    EXPECT_FLOAT_EQ(device.LastLocationFix().latitude, c.latitude) << c.setting;
    EXPECT_FLOAT_EQ(device.LastLocationFix().longitude, c.longitude) << c.setting;
  }
}

}  // namespace
