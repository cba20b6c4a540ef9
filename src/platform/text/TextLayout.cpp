/*
 * Turns UTF-8 text into positioned glyph quads inside a box. Build decodes the text, splits it
 * into paragraphs, chooses the size and calls Place, which breaks lines, shapes each one and
 * fetches its glyphs from the atlas. BreakLines also serves the best-fit search, so lines_ and the
 * paragraph numbers beside it are scratch data until Place fills them for the final size. Work is
 * done in pixels and divided by the scale when stored, with y running up from the bottom of the
 * box.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/LineBreak.h"
#include "platform/text/Utf8.h"

namespace engine::text {
namespace {

// Never below 1, because the faces and the atlas refuse a size of 0.
int PixelSizeOf(float size, float scale) { return std::max(1, engine::RoundToInt(size * scale)); }

// The first line counts from ascender to descender, each further one adds an advance: ascender 15,
// descender -4 and advance 24 give 19 + 48 = 67 for three lines.
float HeightOf(const LineMetrics& metrics, float lineAdvance, size_t lines) {
  if (lines == 0) return 0;
  return metrics.ascender - metrics.descender + lineAdvance * static_cast<float>(lines - 1);
}

}  // namespace

// Fills lines_ and lineParagraph_ in step, one entry per line, and returns the widest line without
// its trailing spaces. advances_ is indexed by character within the paragraph, while the stored
// line positions count from the start of the whole text.
float TextLayout::BreakLines(Font& font, int pixelSize, float maxWidthPixels, bool wrap) {
  lines_.clear();
  lineParagraph_.clear();
  float widest = 0;
  unwrappedWidest_ = 0;
  const std::u32string_view plain = marked_.plain;
  for (uint32_t p = 0; p < paragraphs_.size(); ++p) {
    const Paragraph& paragraph = paragraphs_[p];
    const std::u32string_view view = plain.substr(paragraph.start, paragraph.end - paragraph.start);
    shaper_.Prepare(view, font);
    shaper_.MeasureAdvances(pixelSize, advances_);
    const auto emit = [&](uint32_t start, uint32_t end) {
      while (end > start && IsBreakingSpace(view[end - 1])) --end;
      float width = 0;
      for (uint32_t i = start; i < end; ++i) width += advances_[i];
      lines_.push_back({paragraph.start + start, paragraph.start + end, 0, 0, width});
      lineParagraph_.push_back(p);
      widest = std::max(widest, width);
    };
    // This total keeps trailing spaces and ignores wrapping; it becomes the preferred width.
    float total = 0;
    for (float advance : advances_) total += advance;
    unwrappedWidest_ = std::max(unwrappedWidest_, total);

    const auto n = static_cast<uint32_t>(view.size());
    uint32_t lineStart = 0, lastBreak = 0;
    float x = 0;
    for (uint32_t i = 0; i < n; ++i) {
      if (i > lineStart && CanBreakBefore(view, i)) lastBreak = i;
      const float advance = advances_[i];
      // Spaces may hang over the edge, since they are trimmed anyway. A line takes at least one
      // character, so a very narrow box cannot stall the loop; the 0.01 absorbs rounding in the
      // sum.
      if (wrap && i > lineStart && !IsBreakingSpace(view[i]) && x + advance > maxWidthPixels + 0.01f) {
        // Break at the last opportunity; a word longer than the line breaks where it overflows.
        const uint32_t breakAt = lastBreak > lineStart ? lastBreak : i;
        emit(lineStart, breakAt);
        lineStart = breakAt;
        lastBreak = 0;
        x = 0;
        // Characters already passed after the break move to the new line. With advances of 10 and
        // a limit of 50, "aaa bbb" overflows at index 5, breaks at 4, and x restarts at 10 for the
        // first b.
        for (uint32_t k = lineStart; k < i; ++k) x += advances_[k];
      }
      x += advance;
    }
    // Runs for an empty paragraph too, so a blank line keeps its height.
    emit(lineStart, n);
  }
  return widest;
}

void TextLayout::Build(std::string_view utf8, const TextSettings& settings, GlyphAtlas& atlas) {
  decoded_.clear();
  DecodeUtf8(utf8, decoded_);
  ParseColorMarkup(decoded_, settings.richText, marked_);
  paragraphs_.clear();
  uint32_t start = 0;
  for (uint32_t i = 0; i < marked_.plain.size(); ++i) {
    char32_t& c = marked_.plain[i];
    if (c == '\t') c = ' ';
    // Paragraph ends leave out the line ending, and "\r\n" counts as one: "a\r\nb" gives 0 to 1
    // and 3 to 4.
    if (c == '\n' || c == '\r') {
      paragraphs_.push_back({start, i});
      if (c == '\r' && i + 1 < marked_.plain.size() && marked_.plain[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // The last paragraph is added even when empty, so a text ending in a newline gets one more line.
  paragraphs_.push_back({start, static_cast<uint32_t>(marked_.plain.size())});

  glyphs_.clear();
  lines_.clear();
  missing_ = 0;
  preferredWidth_ = preferredHeight_ = 0;
  Font* font = settings.font ? settings.font : FontLibrary::Shared().DefaultFont();
  if (!font) return;
  const float scale = settings.pixelScale > 0 ? settings.pixelScale : 1.0f;

  usedSize_ = settings.fontSize;
  if (settings.bestFit) {
    // The largest whole size that fits the box; the smallest one when none does.
    int low = std::max(1, static_cast<int>(std::ceil(settings.minSize)));
    // When the maximum lies below the minimum, the minimum wins and is still tried.
    int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
    int best = low;
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    // Halves the range, taking it that sizes above a failing one fail as well: 10 to 40 tries 25,
    // then goes on with 26 to 40 or 10 to 24.
    while (low <= high) {
      const int size = (low + high) / 2;
      const int pixels = PixelSizeOf(static_cast<float>(size), scale);
      const float widest = BreakLines(*font, pixels, settings.width * scale, wrap);
      const LineMetrics metrics = font->Primary().Metrics(pixels);
      const float height = HeightOf(metrics, metrics.lineHeight * settings.lineSpacing, lines_.size());
      // lines_.size() comes from the BreakLines call just above. The width matters only without
      // wrapping, as wrapped lines were already broken to the box.
      const bool fits = height <= settings.height * scale + 0.5f && (wrap || widest <= settings.width * scale + 0.5f);
      if (fits) {
        best = size;
        low = size + 1;
      } else {
        high = size - 1;
      }
    }
    usedSize_ = static_cast<float>(best);
  }

  // Glyphs placed before the atlas changed carry old coordinates, so the generation is noted first
  // and compared after the pass.
  const uint64_t generation = atlas.Generation();
  Place(*font, PixelSizeOf(usedSize_, scale), settings, atlas);
  // The atlas grew or started over while glyphs went in: the earlier coordinates are stale.
  if (atlas.Generation() != generation) Place(*font, PixelSizeOf(usedSize_, scale), settings, atlas);
  atlasGeneration_ = atlas.Generation();
}

void TextLayout::Place(Font& font, int pixelSize, const TextSettings& settings, GlyphAtlas& atlas) {
  glyphs_.clear();
  missing_ = 0;
  const float scale = settings.pixelScale > 0 ? settings.pixelScale : 1.0f;
  const float boxWidth = settings.width * scale;
  const float boxHeight = settings.height * scale;
  const LineMetrics metrics = font.Primary().Metrics(pixelSize);
  const float lineAdvance = metrics.lineHeight * settings.lineSpacing;

  BreakLines(font, pixelSize, boxWidth, settings.horizontalOverflow == HorizontalOverflow::Wrap);
  // Both are taken before truncation, so they tell what the text needs, not what the box shows.
  // The height does count wrapped lines.
  preferredWidth_ = unwrappedWidest_ / scale;
  preferredHeight_ = HeightOf(metrics, lineAdvance, lines_.size()) / scale;
  if (settings.verticalOverflow == VerticalOverflow::Truncate && lines_.size() > 1 && lineAdvance > 0) {
    // Lines that would stick out of the box go; the first line always stays, so a box drawn a
    // little too small still shows its text.
    // The same half-pixel allowance as best fit, so a size best fit chose never loses a line here.
    const float spare = boxHeight + 0.5f - (metrics.ascender - metrics.descender);
    // Box 60, ascender 15, descender -4 and advance 20 leave 41.5 spare, so 1 + 2 = 3 lines stay.
    // The 0.001 keeps a quotient just under a whole number from losing a line.
    const size_t fit = 1 + (spare > 0 ? static_cast<size_t>(std::floor(spare / lineAdvance + 0.001f)) : 0);
    if (lines_.size() > fit) {
      lines_.resize(fit);
      // Has to shrink along with lines_, because the loop below reads both by the same index.
      lineParagraph_.resize(fit);
    }
  }

  const float textHeight = HeightOf(metrics, lineAdvance, lines_.size());
  // Relies on the alignments being numbered row by row, three to a row: 5 is row 1, column 2.
  const int row = static_cast<int>(settings.alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const int column = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
  // With a box of 100 and a text of 40, the middle row starts at 70 and ends at 30.
  const float top = row == 0 ? boxHeight : row == 1 ? (boxHeight + textHeight) * 0.5f : textHeight;

  // No paragraph has this number, so the first line prepares the shaper; later lines of the same
  // paragraph reuse that work.
  uint32_t prepared = UINT32_MAX;
  for (size_t k = 0; k < lines_.size(); ++k) {
    TextLine& line = lines_[k];
    const Paragraph& paragraph = paragraphs_[lineParagraph_[k]];
    if (prepared != lineParagraph_[k]) {
      shaper_.Prepare(std::u32string_view(marked_.plain).substr(paragraph.start, paragraph.end - paragraph.start), font);
      prepared = lineParagraph_[k];
    }
    shaped_.clear();
    // The shaper wants positions within the paragraph. Alignment uses the width it returns, not
    // the sum measured while breaking lines.
    const float width = shaper_.ShapeLine(line.start - paragraph.start, line.end - paragraph.start, pixelSize, shaped_);
    const float baseline = top - metrics.ascender - lineAdvance * static_cast<float>(k);
    const float x = column == 0 ? 0 : column == 1 ? (boxWidth - width) * 0.5f : boxWidth - width;
    float pen = x;
    for (const ShapedGlyph& shaped : shaped_) {
      LaidGlyph glyph;
      glyph.face = shaped.face;
      glyph.glyphIndex = shaped.glyphIndex;
      glyph.charIndex = paragraph.start + shaped.charIndex;
      // 0 stands for the text's own colour, so span numbers start at 1.
      const uint16_t colorIndex = glyph.charIndex < marked_.colorOf.size() ? marked_.colorOf[glyph.charIndex] : 0;
      if (colorIndex == 0) {
        glyph.color = settings.color;
      } else {
        glyph.color = marked_.spans[colorIndex - 1].color;
        // Fading the whole text also fades its coloured parts: 0.5 times 0.5 gives 0.25.
        glyph.color.a *= settings.color.a;
      }
      if (shaped.glyphIndex == 0) {
        ++missing_;  // the face's missing-glyph box: never drawn
      } else if (const AtlasGlyph* placed = atlas.Get(*shaped.face, shaped.glyphIndex, pixelSize);
                 placed && !placed->rect.Empty()) {
        glyph.visible = true;
        // The bearings lead from the pen and baseline to the bitmap's left and top edges; the
        // bottom edge is the top minus the height.
        const float x0 = pen + shaped.xOffset + static_cast<float>(placed->bearingX);
        const float y1 = baseline + shaped.yOffset + static_cast<float>(placed->bearingY);
        glyph.x0 = x0 / scale;
        glyph.x1 = (x0 + static_cast<float>(placed->rect.width)) / scale;
        glyph.y1 = y1 / scale;
        glyph.y0 = (y1 - static_cast<float>(placed->rect.height)) / scale;
        glyph.uv = atlas.UvOf(*placed);
      }
      // Blank and missing glyphs are kept as well, not visible, and still move the pen.
      glyphs_.push_back(glyph);
      pen += shaped.xAdvance;
    }
    line.x = x / scale;
    line.baseline = baseline / scale;
    line.width = width / scale;
  }
}

}  // namespace engine::text
