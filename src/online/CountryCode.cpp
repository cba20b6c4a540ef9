#include "online/CountryCode.h"

#include <array>

namespace game {
namespace {

// In the order of engine::SystemLanguage.
constexpr std::array<const char*, 43> kCountryCodes = {
    "ZA",  // Afrikaans
    "SA",  // Arabic
    "US",  // Basque
    "BY",  // Belarusian
    "BJ",  // Bulgarian
    "ES",  // Catalan
    "CN",  // Chinese
    "HK",  // Czech
    "DK",  // Danish
    "BE",  // Dutch
    "US",  // English
    "EE",  // Estonian
    "FU",  // Faroese
    "FI",  // Finnish
    "FR",  // French
    "DE",  // German
    "JR",  // Greek
    "IL",  // Hebrew
    "HU",  // Hungarian
    "IS",  // Icelandic
    "ID",  // Indonesian
    "IT",  // Italian
    "JP",  // Japanese
    "KR",  // Korean
    "LV",  // Latvian
    "LT",  // Lithuanian
    "NO",  // Norwegian
    "PL",  // Polish
    "PT",  // Portuguese
    "RO",  // Romanian
    "RU",  // Russian
    "SP",  // SerboCroatian
    "SK",  // Slovak
    "SI",  // Slovenian
    "ES",  // Spanish
    "SE",  // Swedish
    "TH",  // Thai
    "TR",  // Turkish
    "UA",  // Ukrainian
    "VN",  // Vietnamese
    "CN",  // ChineseSimplified
    "CN",  // ChineseTraditional
    "Null",  // Unknown
};
static_assert(static_cast<size_t>(engine::SystemLanguage::Unknown) + 1 == kCountryCodes.size(),
              "one code per system language");

}  // namespace

const char* ToCountryCode(engine::SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  return index < kCountryCodes.size() ? kCountryCodes[index] : "Null";
}

}  // namespace game
