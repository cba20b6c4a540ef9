// The identifier is stable for an install, the language follows the locale, and only web addresses open.
#include <gtest/gtest.h>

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

}  // namespace
