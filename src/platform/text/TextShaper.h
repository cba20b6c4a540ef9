#pragma once
// Turns one paragraph of code points into positioned glyphs: the face of each code point (with
// fallbacks), bidirectional levels from FriBidi, runs of one level, face and script shaped by
// HarfBuzz, and runs put in visual order line by line.
#include <cstdint>
#include <string_view>
#include <vector>

#include <hb.h>

namespace engine::text {

class Font;
class FontFace;

struct ShapedGlyph {
  FontFace* face = nullptr;
  uint32_t glyphIndex = 0;
  uint32_t charIndex = 0;  // the first code point of its cluster, in the paragraph
  float xAdvance = 0, xOffset = 0, yOffset = 0;  // pixels
};

class TextShaper {
 public:
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // Resolves faces, levels and scripts of the paragraph; it must outlive the calls below.
  void Prepare(std::u32string_view paragraph, Font& font);
  bool RightToLeft() const { return baseRightToLeft_; }
  // The advance of each code point in logical order (a cluster's advance on its first code point).
  void MeasureAdvances(int pixelSize, std::vector<float>& advances);
  // Appends the glyphs of [start, end) in visual order; returns the line's width in pixels.
  float ShapeLine(uint32_t start, uint32_t end, int pixelSize, std::vector<ShapedGlyph>& out);

 private:
  struct Run {
    uint32_t start, end;
    int8_t level;
    FontFace* face;
    hb_script_t script;
  };
  void CollectRuns(uint32_t start, uint32_t end);
  void ShapeRun(const Run& run, uint32_t contextStart, uint32_t contextEnd, int pixelSize);

  std::u32string_view text_;
  Font* font_ = nullptr;
  hb_language_t language_ = HB_LANGUAGE_INVALID;
  bool baseRightToLeft_ = false;
  std::vector<FontFace*> faces_;
  std::vector<int8_t> levels_;  // FriBidi embedding levels
  std::vector<hb_script_t> scripts_;
  std::vector<uint32_t> bidiTypes_;
  std::vector<uint32_t> bracketTypes_;
  std::vector<Run> runs_;
  hb_buffer_t* buffer_;
};

}  // namespace engine::text
