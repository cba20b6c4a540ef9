#pragma once
// Reading UTF-8 text one code point at a time.
#include <string>
#include <string_view>

namespace game {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at text[pos] and moves pos past it. A malformed or overlong sequence, a
// surrogate or a value past U+10FFFF gives U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace game
