#include "state/LanguageChoice.h"

#include <cctype>

#include "platform/core/Log.h"
#include "state/AllLanguages.h"
#include "state/CountryCode.h"

namespace game {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int LanguageIndexFromCode(std::string_view code) {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (EqualsIgnoringCase(code, AllLanguages::listLangShort[i])) return i;
  }
  return -1;
}

int LanguageIndexFromDevice(engine::SystemLanguage language) {
  // Only the codes that are table codes select a language: English ("US") selects none.
  return LanguageIndexFromCode(ToCountryCode(language));
}

bool IsLanguageSupported(int index) {
  return index >= 0 && index < static_cast<int>(AllLanguages::listSupport.size()) &&
         AllLanguages::listSupport[index];
}

StartLanguage ChooseStartLanguage(const StartLanguageInput& input) {
  StartLanguage result{input.indexLanguage, input.autoCheckLang, false};

  // A forced language holds for this session only: nothing is saved, and the automatic choice
  // stays pending for a later start without it.
  if (!input.forcedCode.empty()) {
    const int forced = LanguageIndexFromCode(input.forcedCode);
    if (IsLanguageSupported(forced)) {
      result.indexLanguage = forced;
      return result;
    }
    engine::Log::Warningf("Unknown language code \"%s\" asked for; the device or saved language is used",
                          input.forcedCode.c_str());
  }

  bool chosen = false;
  if (input.autoCheckLang == 1) {
    const int device = LanguageIndexFromDevice(input.deviceLanguage);
    if (IsLanguageSupported(device)) {
      result.indexLanguage = device;
      result.autoCheckLang = 0;
      result.saveChoice = true;
      chosen = true;
    }
  }
  if (!chosen) {
    std::string_view saved = "EN";
    if (!input.savedSetLanguage.empty()) saved = input.savedSetLanguage;
    int index = LanguageIndexFromCode(saved);
    if (index < 0) {
      engine::Log::Warningf("Saved language \"%s\" is not one of the game's; English is used",
                            std::string(saved).c_str());
      index = kLangEnglish;
    }
    if (IsLanguageSupported(index)) result.indexLanguage = index;
  }
  if (result.indexLanguage < 0) result.indexLanguage = kLangEnglish;
  // A value past the table (an old or damaged state) would read every text out of range.
  if (result.indexLanguage >= kLanguageCount) result.indexLanguage = kLangEnglish;
  return result;
}

std::string PlayerNameAfterLanguage(std::string_view fbName, int indexLanguage) {
  if (fbName == "Null") return AllLanguages::topNoName[indexLanguage];
  return std::string(fbName);
}

}  // namespace game
