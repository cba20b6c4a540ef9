#pragma once
// The colour markup of the game's texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>
// (optionally quoted), closed by </color>, nestable. Anything that is not a well-formed colour tag,
// including a closing tag with nothing open, stays in the text as written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine::text {

struct ColorSpan {
  uint32_t start = 0, end = 0;  // code point indices into the plain text, end exclusive
  engine::Color color;
  friend bool operator==(const ColorSpan&, const ColorSpan&) = default;
};

struct MarkedText {
  std::u32string plain;           // the text without its tags
  std::vector<ColorSpan> spans;   // in the order their tags open; an unclosed tag runs to the end
  std::vector<uint16_t> colorOf;  // per plain code point: 0 = the widget's colour, k = spans[k - 1]
  void Clear() {
    plain.clear();
    spans.clear();
    colorOf.clear();
  }
};

// Fills out (reusing its capacity). With richText false the source is taken as plain text.
void ParseColorMarkup(std::u32string_view source, bool richText, MarkedText& out);
// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name; false when it is none of them.
bool ParseColorValue(std::string_view value, engine::Color& color);
// Gives a colour name a shade of the game's own (texts laid out later use it), or takes them all back.
void SetNamedColor(std::string_view name, const engine::Color& color);
void ResetNamedColors();

}  // namespace engine::text
