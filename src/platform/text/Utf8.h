#pragma once
// UTF-8 to code points and back. Malformed bytes become U+FFFD, one per bad byte, never a crash.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// Appends the code points of utf8 to out.
void DecodeUtf8(std::string_view utf8, std::u32string& out);
void AppendUtf8(char32_t codePoint, std::string& out);
std::string EncodeUtf8(std::u32string_view codePoints);
// Length in UTF-16 code units (what the game counts as a text's length).
size_t Utf16Length(std::string_view utf8);
// Upper case of letters in any script that has case (Latin, Greek, Cyrillic, Armenian...).
std::string ToUpperUtf8(std::string_view utf8);

}  // namespace engine::text
