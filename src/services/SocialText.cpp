/*
 * Strips other players' names of markup and control characters; FirstWord cleans first, then skips
 * leading blanks.
 */
#include "services/SocialText.h"

namespace game {

std::string CleanSocialName(std::string_view name) {
  std::string clean;
  clean.reserve(name.size());
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Compared as unsigned, so the bytes of UTF-8 letters, 0x80 and above, are kept.
    if (c == '<' || c == '>' || c == ';' || byte < 0x20 || byte == 0x7f) continue;
    clean.push_back(c);
  }
  return clean;
}

std::string FirstWord(std::string_view name) {
  const std::string clean = CleanSocialName(name);
  const size_t start = clean.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  const size_t end = clean.find(' ', start);
  return clean.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace game
