#pragma once
// The two-letter country code that stands for a device language: the fallback for the player's
// country and the key of the first-start language choice. The values are the game's own table and
// are used as listed, even where they differ from the usual codes.
#include <string_view>

#include "platform/device/Device.h"

namespace game {

// The scene object that finds the player's country; the settings box sends it "StartLocating".
inline constexpr const char* kCountryPlayerName = "GetCountryPlayer";

// "Null" for a language the table does not hold.
const char* ToCountryCode(engine::SystemLanguage language);

// Whether a code may be kept as the player's country: two capital letters that are an ISO 3166-1
// code (with Kosovo's XK) or one of the language table's own codes.
bool IsStorableCountryCode(std::string_view code);

}  // namespace game
