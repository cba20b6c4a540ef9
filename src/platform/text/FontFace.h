#pragma once
// One face of one font file (a .ttf, or one index of a .ttc collection), opened with FreeType and
// wrapped for HarfBuzz. Sizes are set per use: shaping and rasterising set the pixel size they need.
#include <cstdint>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine::text {

struct LineMetrics {
  float ascender = 0;   // pixels above the baseline
  float descender = 0;  // pixels below it, negative
  float lineHeight = 0; // baseline to baseline
};

class FontFace {
 public:
  FontFace(FT_LibraryRec_* library, std::string path, int index, std::string family);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool Valid() const { return face_ != nullptr; }
  const std::string& Path() const { return path_; }
  int Index() const { return index_; }
  const std::string& Family() const { return family_; }

  // 0 when the face has no glyph for the code point.
  uint32_t GlyphIndex(char32_t codePoint) const;
  bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

  // Makes pixelSize the size of the next shaping and rasterising calls.
  void UseSize(int pixelSize);
  int CurrentSize() const { return currentSize_; }
  LineMetrics Metrics(int pixelSize);

  FT_FaceRec_* Face() const { return face_; }
  hb_font_t* HbFont() const { return hbFont_; }

 private:
  std::string path_;
  int index_;
  std::string family_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  int currentSize_ = 0;
};

}  // namespace engine::text
