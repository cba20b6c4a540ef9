/*
 * Checks how text with colour tags turns into plain text and coloured spans, and how a layout
 * wraps, aligns, cuts and sizes such text in a box. The parser takes out well-formed tags and
 * gives each span as positions in the plain text, and laid-out glyphs point back to the same
 * positions. The layout tests share one font library and its atlas. The table of colour names is
 * shared too, so a test that changes it has to reset it.
 */
#include <gtest/gtest.h>

#include "platform/text/ColorMarkup.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace {

// Spans and line ends count code points and not bytes, so the tests decode their UTF-8 literals
// first.
std::u32string U32(const char* utf8) {
  std::u32string out;
  engine::text::DecodeUtf8(utf8, out);
  return out;
}

// A span runs from its first character up to, but not including, its end. "Double tap to", the
// line break and "use " make 18 characters, so HOVERBOARD covers 18 to 28. Nested spans are listed
// in the order they open, the outer one first. A stray closing tag, an unknown name or a two-digit
// hex value stays in the text as written.
TEST(ColorMarkup, SpansNamesHexNestingAndMalformedTags) {
  struct Case {
    const char* source;
    const char* plain;
    std::vector<engine::text::ColorSpan> spans;
  };
  // As in CSS, "green" is the half-bright 128 and "lime" the full 255.
  const engine::Color green{0, 128 / 255.0f, 0, 1}, orange{1, 165 / 255.0f, 0, 1}, lime{0, 1, 0, 1};
  const Case cases[] = {
      {"Double tap to\nuse <color=lime>HOVERBOARD</color>", "Double tap to\nuse HOVERBOARD", {{18, 28, lime}}},
      {"You get <color=orange>5000</color> coins and <color=green>Outspace SL</color>",
       "You get 5000 coins and Outspace SL", {{8, 12, orange}, {23, 34, green}}},
      {"<color=#FF000080>a<color=#00ff00>b</color>c</color>", "abc",
       {{0, 3, {1, 0, 0, 128 / 255.0f}}, {1, 2, {0, 1, 0, 1}}}},
      {"<color=\"red\">x", "x", {{0, 1, {1, 0, 0, 1}}}},  // unclosed: to the end
      {"a </color> <color=nosuch>b <color=#12>c", "a </color> <color=nosuch>b <color=#12>c", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    engine::text::MarkedText marked;
    engine::text::ParseColorMarkup(U32(c.source), true, marked);
    EXPECT_EQ(engine::text::EncodeUtf8(marked.plain), c.plain);
    EXPECT_EQ(marked.spans, c.spans);
  }
  engine::text::MarkedText plain;
  // With markup off, even a well-formed tag is kept as ordinary text.
  engine::text::ParseColorMarkup(U32("<color=red>x</color>"), false, plain);
  EXPECT_EQ(engine::text::EncodeUtf8(plain.plain), "<color=red>x</color>");
}

TEST(TextLayout, ColouredGlyphsWrapAlignAndTruncate) {
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::TextSettings settings;
  settings.fontSize = 20;
  settings.width = 120;
  settings.height = 200;
  settings.color = {1, 1, 1, 0.5f};
  engine::text::TextLayout layout;
  layout.Build("one two three <color=#ff0000>four</color> five", settings, library.Atlas());
  ASSERT_GE(layout.Lines().size(), 2u);
  for (const auto& line : layout.Lines()) EXPECT_LE(line.width, 120.5f);
  for (const auto& glyph : layout.Glyphs()) {
    // "one two three " is 14 characters, so "four" takes 14 to 17. The tags do not count, as
    // charIndex refers to the plain text.
    const bool inFour = glyph.charIndex >= 14 && glyph.charIndex < 18;
    // Markup replaces the colour; the label's alpha still fades it.
    const engine::Color expected = inFour ? engine::Color{1, 0, 0, 0.5f} : settings.color;
    EXPECT_EQ(glyph.color, expected) << glyph.charIndex;
  }
  // Right alignment puts every line's end at the box's right edge.
  settings.alignment = engine::text::TextAnchor::UpperRight;
  layout.Build("one two three four five", settings, library.Atlas());
  for (const auto& line : layout.Lines()) EXPECT_NEAR(line.x + line.width, 120, 0.01f);
  // A box one line high keeps one line; overflow keeps them all.
  settings.height = 30;
  layout.Build("a\nb\nc", settings, library.Atlas());
  EXPECT_EQ(layout.Lines().size(), 1u);
  settings.verticalOverflow = engine::text::VerticalOverflow::Overflow;
  layout.Build("a\nb\nc", settings, library.Atlas());
  EXPECT_EQ(layout.Lines().size(), 3u);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::TextSettings settings;
  settings.width = 200;
  settings.height = 40;
  settings.bestFit = true;
  settings.minSize = 8;
  settings.maxSize = 60;
  settings.horizontalOverflow = engine::text::HorizontalOverflow::Overflow;
  engine::text::TextLayout layout;
  layout.Build("HIGH SCORE", settings, library.Atlas());
  const float fitted = layout.UsedFontSize();
  // Strictly between the limits, so the size comes from the fit and not from either bound.
  EXPECT_GT(fitted, 8);
  EXPECT_LT(fitted, 60);
  EXPECT_LE(layout.PreferredWidth(), 200.5f);
  settings.bestFit = false;
  // Best fit is off here so that the slightly larger size is used as given; it must then overflow
  // in at least one direction.
  settings.fontSize = fitted + 2;
  layout.Build("HIGH SCORE", settings, library.Atlas());
  EXPECT_TRUE(layout.PreferredWidth() > 200 || layout.PreferredHeight() > 40) << "one size up no longer fits";
}

// Whatever size best fit settles on, the box keeps every line it laid out: the fit and the cut of
// lines that stick out measure alike, at any screen scale.
TEST(TextLayout, BestFitNeverLosesTheLastLine) {
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::TextSettings settings;
  settings.width = 130;
  settings.bestFit = true;
  settings.minSize = 11;
  settings.maxSize = 22;
  settings.horizontalOverflow = engine::text::HorizontalOverflow::Wrap;
  engine::text::TextLayout layout;
  const std::u32string text = U32("BẢNG XẾP HẠNG");
  // Quarter-unit steps from 30 to 70 are exact in a float, so the loop reaches 70 itself: 161
  // heights at each of four scales.
  for (float scale : {1.0f, 1.5f, 2.25f, 3.0f})
    for (float height = 30; height <= 70; height += 0.25f) {
      settings.pixelScale = scale;
      settings.height = height;
      layout.Build("BẢNG XẾP HẠNG", settings, library.Atlas());
      ASSERT_FALSE(layout.Lines().empty());
      // The last line ends at the text's full length only if no line was cut.
      EXPECT_EQ(layout.Lines().back().end, text.size()) << "scale " << scale << ", height " << height;
    }
}

TEST(ColorMarkup, AGameGivesANameItsOwnShade) {
  engine::Color color;
  ASSERT_TRUE(engine::text::ParseColorValue("green", color));
  EXPECT_FLOAT_EQ(color.g, 128.0f / 255);
  // Names match whatever their case: set as "Green", used as "GREEN" in the tag below.
  engine::text::SetNamedColor("Green", {0.4f, 0.9f, 0.4f, 1});
  engine::text::MarkedText marked;
  engine::text::ParseColorMarkup(U32("a <color=GREEN>b</color>"), true, marked);
  ASSERT_EQ(marked.spans.size(), 1u);
  EXPECT_FLOAT_EQ(marked.spans[0].color.g, 0.9f);
  ASSERT_TRUE(engine::text::ParseColorValue("lime", color));
  EXPECT_FLOAT_EQ(color.g, 1);  // other names keep the table's
  // The override outlives this test unless it is reset, and other tests here expect green to be
  // 128.
  engine::text::ResetNamedColors();
  ASSERT_TRUE(engine::text::ParseColorValue("green", color));
  EXPECT_FLOAT_EQ(color.g, 128.0f / 255);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  std::u32string out;
  // C3 wants a continuation byte and 28 is none, so C3 is replaced and the bracket survives. E2 82
  // AC is a whole euro sign. The cut-off F0 9F gives one replacement for each byte.
  engine::text::DecodeUtf8(std::string("a\xC3\x28\xE2\x82\xAC\xF0\x9F", 8), out);
  EXPECT_EQ(out, (std::u32string{U'a', 0xFFFD, U'(', 0x20AC, 0xFFFD, 0xFFFD}));
  // The letter is one UTF-16 unit and the emoji, beyond U+FFFF, is a surrogate pair: 1 + 2 = 3.
  EXPECT_EQ(engine::text::Utf16Length("a\xF0\x9F\x98\x80"), 3u);
  EXPECT_EQ(engine::text::ToUpperUtf8("ivan иван élan"), "IVAN ИВАН ÉLAN");
}

}  // namespace
