#pragma once
// Lays a text out in a box: colour markup, paragraphs at line breaks, shaping, word wrap,
// alignment, overflow rules and best fit, then one quad per glyph with its atlas coordinates and
// colour. Every buffer is kept between builds, so re-laying out a text of the same size allocates
// nothing; callers rebuild only when the text or a setting changed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"
#include "platform/text/ColorMarkup.h"
#include "platform/text/TextShaper.h"

namespace engine::text {

class Font;
class FontFace;
class GlyphAtlas;

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalOverflow : uint8_t { Wrap, Overflow };
enum class VerticalOverflow : uint8_t { Truncate, Overflow };

struct TextSettings {
  Font* font = nullptr;         // null: the default font
  float fontSize = 14;          // in box units
  float pixelScale = 1;         // screen pixels per box unit; glyphs are rasterised at fontSize × this
  float lineSpacing = 1;        // times the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  bool richText = true;
  bool bestFit = false;         // the largest size in [minSize, maxSize] at which the text fits
  float minSize = 10, maxSize = 40;
  engine::Color color;          // markup colours replace it; its alpha fades them too
  float width = 100, height = 30;  // the box; glyph quads are relative to its bottom-left corner
};

struct LaidGlyph {
  FontFace* face = nullptr;
  uint32_t glyphIndex = 0;
  uint32_t charIndex = 0;         // in the plain text (markup removed)
  bool visible = false;           // has ink (spaces have none)
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the quad, box units
  engine::render::UiRect uv;
  engine::Color color;
};

struct TextLine {
  uint32_t start = 0, end = 0;  // code points of the plain text
  float x = 0, baseline = 0, width = 0;  // box units
};

class TextLayout {
 public:
  // Lays utf8 out; `atlas` receives the glyphs.
  void Build(std::string_view utf8, const TextSettings& settings, GlyphAtlas& atlas);

  const std::vector<LaidGlyph>& Glyphs() const { return glyphs_; }
  const std::vector<TextLine>& Lines() const { return lines_; }
  const MarkedText& Marked() const { return marked_; }
  float UsedFontSize() const { return usedSize_; }
  // Width of the widest paragraph unwrapped, and the height of the laid-out lines (box units).
  float PreferredWidth() const { return preferredWidth_; }
  float PreferredHeight() const { return preferredHeight_; }
  // Code points no installed face draws (left out), and glyphs shaped as the missing glyph.
  size_t MissingCount() const { return missing_; }
  uint64_t AtlasGeneration() const { return atlasGeneration_; }

 private:
  struct Paragraph {
    uint32_t start, end;  // in marked_.plain
  };
  // Breaks every paragraph at pixelSize into lines_ (logical ranges); returns the widest line in pixels.
  float BreakLines(Font& font, int pixelSize, float maxWidthPixels, bool wrap);
  void Place(Font& font, int pixelSize, const TextSettings& settings, GlyphAtlas& atlas);

  std::u32string decoded_;
  MarkedText marked_;
  std::vector<Paragraph> paragraphs_;
  std::vector<uint32_t> lineParagraph_;
  std::vector<float> advances_;
  std::vector<ShapedGlyph> shaped_;
  std::vector<LaidGlyph> glyphs_;
  std::vector<TextLine> lines_;
  TextShaper shaper_;
  float usedSize_ = 0;
  float preferredWidth_ = 0, preferredHeight_ = 0;
  float unwrappedWidest_ = 0;  // pixels, from the last BreakLines
  size_t missing_ = 0;
  uint64_t atlasGeneration_ = 0;
};

}  // namespace engine::text
