/*
 * Converts between UTF-8 and code points; the length and upper-case helpers decode first and work
 * on whole code points. Decoding never stops at bad input: a bad byte yields U+FFFD and scanning
 * resumes at the next byte. DecodeUtf8 and AppendUtf8 add to the caller's string without clearing
 * it.
 */
#include "platform/text/Utf8.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace engine::text {

void DecodeUtf8(std::string_view utf8, std::u32string& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  // Smallest value that needs each number of continuation bytes, indexed by extra: C0 80 decodes
  // to 0, below 0x80, and is rejected as overlong.
  static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  size_t i = 0;
  while (i < size) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    size_t extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    }
    // A lead that matches no pattern, such as a stray continuation byte, leaves extra at 0 and
    // fails here. So does a cut-off sequence: E2 82 at the end has 2 bytes left, which is not more
    // than 2.
    bool ok = extra > 0 && size - i > extra;
    for (size_t k = 1; ok && k <= extra; ++k) {
      const unsigned char next = bytes[i + k];
      if ((next & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    if (ok && (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
}

// Puts six bits in each continuation byte, highest bits first: U+20AC becomes E2 82 AC. Surrogates
// and values past U+10FFFF are written as U+FFFD, so no malformed sequence is added.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) AppendUtf8(cp, out);
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  std::u32string decoded;
  DecodeUtf8(utf8, decoded);
  size_t length = 0;
  // Code points from 0x10000 up take a surrogate pair.
  for (char32_t cp : decoded) length += cp >= 0x10000 ? 2 : 1;
  return length;
}

std::string ToUpperUtf8(std::string_view utf8) {
  // Case tables of the C.UTF-8 locale, whatever the process locale is; plain ASCII when it is missing.
  static const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  std::u32string decoded;
  DecodeUtf8(utf8, decoded);
  std::string out;
  out.reserve(utf8.size());
  for (char32_t cp : decoded) {
    char32_t upper = cp;
    if (cp >= 'a' && cp <= 'z') upper = cp - 32;
    else if (cp >= 0x80 && utf8Locale) upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), utf8Locale));
    AppendUtf8(upper, out);
  }
  return out;
}

}  // namespace engine::text
