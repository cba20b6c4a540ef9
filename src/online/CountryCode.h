#pragma once
// The two-letter country code that stands for a device language: the fallback for the player's
// country and the key of the first-start language choice. The values are the game's own table and
// are used as listed, even where they differ from the usual codes.
#include "platform/device/Device.h"

namespace game {

// "Null" for a language the table does not hold.
const char* ToCountryCode(engine::SystemLanguage language);

}  // namespace game
