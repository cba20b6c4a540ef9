#pragma once
// Which language the game shows at start-up: the device language on a first match, else the saved
// choice, with a forced code (--lang, the setting "lang") above both for one session.
// Pure functions: the load of the saved data feeds them and applies the answer.
#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace game {

// The table index of a saved code such as "FR" (any letter case), or -1 when it is not in the table.
int LanguageIndexFromCode(std::string_view code);

// The table language that a device language selects, or -1. Device languages map to country codes
// first; only those codes that are table codes select a language, so English ("US") selects none.
int LanguageIndexFromDevice(engine::SystemLanguage language);

bool IsLanguageSupported(int index);

struct StartLanguageInput {
  engine::SystemLanguage deviceLanguage = engine::SystemLanguage::English;
  int autoCheckLang = 1;           // as loaded from "SaveCheckLanguage" (1 when never saved)
  std::string savedSetLanguage;    // "SaveSetLanguage" as loaded; empty when never saved
  int indexLanguage = 0;           // the value before the choice
  std::string forcedCode;          // --lang or the setting "lang"; empty when not given
};

struct StartLanguage {
  int indexLanguage = 0;
  int autoCheckLang = 1;
  // The device language matched: save "SaveCheckLanguage" and the settings (after the settings
  // themselves are loaded, so the save does not overwrite them with defaults).
  bool saveChoice = false;
};

StartLanguage ChooseStartLanguage(const StartLanguageInput& input);

// The name of a player who has none yet ("Null"): the no-name word of the chosen language.
// Any other name is returned as it is.
std::string PlayerNameAfterLanguage(std::string_view fbName, int indexLanguage);

}  // namespace game
