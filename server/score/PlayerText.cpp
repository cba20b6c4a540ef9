#include "score/PlayerText.h"

#include <cstdint>

namespace plimbury_score {

namespace {

// Reads one UTF-8 character at text[i]; returns its length, 0 when the bytes there are not valid
// UTF-8 (overlong forms and surrogates included).
size_t ReadCodePoint(std::string_view text, size_t i, uint32_t& codePoint) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  uint32_t value = 0;
  uint32_t minimum = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return length;
}

// Controls, row breakers, and the invisible characters that reorder or hide text around a name
// (zero-width marks and joiners, bidirectional embeddings, overrides and isolates).
bool IsDropped(uint32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == ';' || c == 0x2028 ||
         c == 0x2029 || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string CleanPlayerText(std::string_view raw, size_t maxCharacters) {
  std::string out;
  out.reserve(raw.size() < 256 ? raw.size() : 256);
  size_t characters = 0;
  size_t i = 0;
  bool closeAhead = true;  // once no ">" is found, none is further on either: no rescans
  while (i < raw.size() && characters < maxCharacters) {
    if (raw[i] == '<') {
      // A whole tag goes; a lone "<" with no ">" after it goes alone.
      const size_t close = closeAhead ? raw.find('>', i + 1) : std::string_view::npos;
      closeAhead = close != std::string_view::npos;
      i = closeAhead ? close + 1 : i + 1;
      continue;
    }
    uint32_t c = 0;
    const size_t length = ReadCodePoint(raw, i, c);
    if (length == 0) {
      ++i;
      continue;
    }
    if (!IsDropped(c) && c != '>' && !(c == ' ' && out.empty())) {
      out.append(raw.substr(i, length));
      ++characters;
    }
    i += length;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string CleanName(std::string_view raw) {
  std::string name = CleanPlayerText(raw, kMaxNameCharacters);
  return name.empty() ? std::string(kNullText) : name;
}

std::string CleanAvatar(std::string_view raw) {
  if (raw.size() > kMaxAvatarBytes) return kNullText;
  const bool http = raw.starts_with("http://") || raw.starts_with("https://");
  if (!http) return kNullText;
  for (const char c : raw) {
    const bool printable = c > 0x20 && c < 0x7F;
    if (!printable || c == ';' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '\\')
      return kNullText;
  }
  return std::string(raw);
}

std::string CleanCountry(std::string_view raw) {
  const bool code = raw.size() == 2 && raw[0] >= 'A' && raw[0] <= 'Z' && raw[1] >= 'A' && raw[1] <= 'Z';
  return code ? std::string(raw) : std::string(kNullText);
}

}  // namespace plimbury_score
