// The device-language table of country codes, as the game uses it (its own values included), and
// which codes may be kept as the player's country.
#include <gtest/gtest.h>

#include <array>

#include "state/CountryCode.h"

namespace {

using engine::SystemLanguage;

TEST(CountryCode, EveryDeviceLanguageHasItsTableCode) {
  // In the order of the platform's enumeration.
  constexpr std::array<const char*, 43> kExpected = {
      "ZA", "SA", "US", "BY", "BJ", "ES", "CN", "HK", "DK", "BE", "US", "EE", "FU", "FI", "FR",
      "DE", "JR", "IL", "HU", "IS", "ID", "IT", "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO",
      "RU", "SP", "SK", "SI", "ES", "SE", "TH", "TR", "UA", "VN", "CN", "CN", "Null"};
  static_assert(static_cast<int>(SystemLanguage::Unknown) == 42);
  for (size_t i = 0; i < kExpected.size(); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    EXPECT_STREQ(game::ToCountryCode(language), kExpected[i]) << engine::SystemLanguageName(language);
  }
  EXPECT_STREQ(game::ToCountryCode(static_cast<SystemLanguage>(43)), "Null");
  EXPECT_STREQ(game::ToCountryCode(static_cast<SystemLanguage>(-1)), "Null");
}

TEST(CountryCode, OnlyCountryCodesAreKept) {
  for (const char* kept : {"VN", "US", "GB", "XK", "JR", "FU", "SP", "ZW", "AD"})
    EXPECT_TRUE(game::IsStorableCountryCode(kept)) << kept;
  for (const char* refused : {"", "V", "vn", "Vn", "VNM", "ZZ", "AA", "Null", "V1", "EU", "UK", "V\n", "\xC3\x89U"})
    EXPECT_FALSE(game::IsStorableCountryCode(refused)) << refused;
}

}  // namespace
