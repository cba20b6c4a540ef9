#include "state/CountryCode.h"

#include <array>
#include <string_view>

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

// The officially assigned two-letter codes, in order, and Kosovo's.
constexpr std::string_view kIsoCodes =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ "
    "CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO "
    "FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE "
    "JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO "
    "MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW "
    "PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK TL TM "
    "TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS XK YE YT ZA ZM ZW";

bool IsTwoCapitals(std::string_view code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

bool IsStorableCountryCode(std::string_view code) {
  if (!IsTwoCapitals(code)) return false;
  for (size_t at = 0; at + 2 <= kIsoCodes.size(); at += 3)
    if (kIsoCodes.substr(at, 2) == code) return true;
  for (const char* own : kCountryCodes)
    if (code == own) return true;
  return false;
}

const char* ToCountryCode(engine::SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  return index < kCountryCodes.size() ? kCountryCodes[index] : "Null";
}

}  // namespace game
