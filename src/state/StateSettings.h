#pragma once
// The settings the game state reads: the save scrambler's alphabet and built-in key, and the
// server base addresses. Read from the engine's settings when an engine runs, else the defaults.
#include "platform/core/Settings.h"

namespace game {

inline constexpr const char* kSettingSaveAlphabet = "save.alphabet";
inline constexpr const char* kSettingSaveKey = "save.key";  // secret
inline constexpr const char* kSettingScoreServer = "score.server";
inline constexpr const char* kSettingPromotionServer = "promotion.server";
inline constexpr const char* kSettingLanguage = "lang";  // a language code forced for the session

// 67 distinct characters: the digits, both letter cases, "-;.," and "_". No space.
inline constexpr const char* kDefaultSaveAlphabet =
    "Gf-;oW5uZnBDmYpqK3,9_tCQIsA0ekHL6UTPrgbMSiENyOxv4RVjX2lJ1whFza7cd8.";
inline constexpr const char* kDefaultSaveKey = "Q7rTm2";
inline constexpr const char* kDefaultScoreServer = "http://127.0.0.1:8765/";
inline constexpr const char* kDefaultPromotionServer = "http://127.0.0.1:8765/";

// The engine's settings, or a default-constructed set when no engine exists.
const engine::Settings& StateSettings();

}  // namespace game
