#pragma once
// Cleaning of what players send about themselves before it reaches anyone's board.
#include <cstddef>
#include <string>
#include <string_view>

namespace plimbury_score {

inline constexpr size_t kMaxNameCharacters = 64;
inline constexpr size_t kMaxAvatarBytes = 512;
inline constexpr const char* kNullText = "Null";

// Valid UTF-8 only; drops ";", line breaks and every other control character (which would split
// or corrupt board rows), removes markup tags "<...>" (which would colour other players' screens),
// trims spaces and keeps at most maxCharacters characters.
std::string CleanPlayerText(std::string_view raw, size_t maxCharacters);

// A display name; "Null" when nothing is left.
std::string CleanName(std::string_view raw);
// A picture address: http or https, printable ASCII without ";", quotes or angle brackets, at most
// 512 bytes. Anything else becomes "Null" rather than a changed address that points elsewhere.
std::string CleanAvatar(std::string_view raw);
// Two capital letters, else "Null" (no country).
std::string CleanCountry(std::string_view raw);

}  // namespace plimbury_score
