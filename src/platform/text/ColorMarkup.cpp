/*
 * Splits a marked-up text into its plain code points and the colour spans that cover them, in one
 * pass from left to right. ParseColorMarkup finds the tags and hands each value to
 * ParseColorValue, which reads hex digits or looks a name up, first among the shades set at run
 * time and then in the fixed table. Those shades are shared by the whole process. Spans store the
 * colour itself, so a later SetNamedColor or ResetNamedColors does not change a text already
 * parsed.
 */
#include "platform/text/ColorMarkup.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace engine::text {
namespace {

// The name must be lower case, because EqualsIgnoreCase lowers only the text it is compared with.
// The colour is packed with red in the highest byte and alpha in the lowest.
struct NamedColor {
  const char* name;
  uint32_t rgba;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},  {"black", 0x000000ff},   {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},  {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},  {"green", 0x008000ff},
    {"grey", 0x808080ff},  {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff}, {"navy", 0x000080ff},     {"olive", 0x808000ff},
    {"orange", 0xffa500ff}, {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},  {"white", 0xffffffff},
}};
// Yellow is listed apart to keep the table above in columns.
constexpr NamedColor kYellow{"yellow", 0xffff00ff};

struct ShadeOfName {
  std::string name;
  engine::Color color;
};
// The shades a game gave to names, looked up before the table.
std::vector<ShadeOfName>& GivenShades() {
  static std::vector<ShadeOfName> shades;
  return shades;
}

// 0xffa500ff gives red 255/255 = 1, green 165/255 = about 0.65, blue 0 and alpha 1.
engine::Color FromRgba(uint32_t rgba) {
  return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only a is lowered, so b must already be in lower case. The final test makes both end together:
// "re" or "redd" does not match "red".
bool EqualsIgnoreCase(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char lower = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    if (lower != b[i]) return false;
  }
  return i == a.size() && b[i] == 0;
}

// Matches `literal` (ASCII) at source[at]; case-insensitive.
bool MatchAt(std::u32string_view source, size_t at, std::string_view literal) {
  // Needs at <= source.size(), or the unsigned subtraction would wrap. The literal must be in
  // lower case, as only the source is lowered.
  if (source.size() - at < literal.size()) return false;
  for (size_t i = 0; i < literal.size(); ++i) {
    char32_t c = source[at + i];
    if (c >= 'A' && c <= 'Z') c += 32;
    if (c != static_cast<unsigned char>(literal[i])) return false;
  }
  return true;
}

}  // namespace

// Leaves color untouched when it returns false. Quotes are dropped only as a matching pair, so a
// value with one quote fails as an unknown name.
bool ParseColorValue(std::string_view value, engine::Color& color) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    std::string_view hex = value.substr(1);
    for (char c : hex)
      if (HexDigit(c) < 0) return false;
    uint32_t rgba = 0;
    if (hex.size() == 6 || hex.size() == 8) {
      for (char c : hex) rgba = (rgba << 4) | static_cast<uint32_t>(HexDigit(c));
      if (hex.size() == 6) rgba = (rgba << 8) | 0xff;
    } else if (hex.size() == 3 || hex.size() == 4) {
      // Times 17 doubles a digit: f becomes 15 * 17 = 255, or 0xff. So #f80 builds 0xff8800, and
      // the missing alpha is then added as 0xff.
      for (char c : hex) rgba = (rgba << 8) | static_cast<uint32_t>(HexDigit(c) * 17);
      if (hex.size() == 3) rgba = (rgba << 8) | 0xff;
    } else {
      return false;
    }
    color = FromRgba(rgba);
    return true;
  }
  for (const ShadeOfName& given : GivenShades()) {
    if (EqualsIgnoreCase(value, given.name.c_str())) {
      color = given.color;
      return true;
    }
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(value, named.name)) {
      color = FromRgba(named.rgba);
      return true;
    }
  }
  if (EqualsIgnoreCase(value, kYellow.name)) {
    color = FromRgba(kYellow.rgba);
    return true;
  }
  return false;
}

// "a<color=red>b</color>c" gives plain "abc", one span from 1 to 2, and colorOf 0, 1, 0.
void ParseColorMarkup(std::u32string_view source, bool richText, MarkedText& out) {
  out.Clear();
  if (!richText) {
    out.plain.assign(source.begin(), source.end());
    out.colorOf.assign(out.plain.size(), 0);
    return;
  }
  // Open tags, as indices into out.spans; a small fixed stack keeps this free of allocation.
  std::array<uint16_t, 16> open{};
  size_t depth = 0;
  std::string value;
  size_t i = 0;
  while (i < source.size()) {
    const char32_t c = source[i];
    if (c == '<') {
      if (MatchAt(source, i, "<color=")) {
        const size_t valueStart = i + 7;
        size_t close = valueStart;
        while (close < source.size() && source[close] != '>' && source[close] != '<' && close - valueStart < 32) ++close;
        engine::Color color;
        if (close < source.size() && source[close] == '>') {
          value.clear();
          for (size_t k = valueStart; k < close; ++k) value.push_back(source[k] < 0x80 ? static_cast<char>(source[k]) : '?');
          // A tag is taken only with a free place on the stack, a span number that still fits
          // colorOf, and a readable value. Otherwise its '<' goes into the text below and the scan
          // moves on by one character, so the whole tag stays visible.
          if (depth < open.size() && out.spans.size() < 0xfffe && ParseColorValue(value, color)) {
            const auto start = static_cast<uint32_t>(out.plain.size());
            // The end is only provisional; the closing tag, or the loop after the scan, sets it.
            out.spans.push_back({start, start, color});
            open[depth++] = static_cast<uint16_t>(out.spans.size() - 1);
            i = close + 1;
            continue;
          }
        }
      } else if (depth > 0 && MatchAt(source, i, "</color>")) {
        // Closes the innermost open tag, so the text after it goes back to the colour of the tag
        // around it.
        out.spans[open[--depth]].end = static_cast<uint32_t>(out.plain.size());
        i += 8;
        continue;
      }
    }
    out.plain.push_back(c);
    out.colorOf.push_back(depth > 0 ? static_cast<uint16_t>(open[depth - 1] + 1) : 0);
    ++i;
  }
  while (depth > 0) out.spans[open[--depth]].end = static_cast<uint32_t>(out.plain.size());
}

void SetNamedColor(std::string_view name, const engine::Color& color) {
  for (ShadeOfName& given : GivenShades())
    if (EqualsIgnoreCase(name, given.name.c_str())) {
      given.color = color;
      return;
    }
  // Stored in lower case, as EqualsIgnoreCase requires of its second argument.
  std::string lower(name);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  GivenShades().push_back({std::move(lower), color});
}

void ResetNamedColors() { GivenShades().clear(); }

}  // namespace engine::text
