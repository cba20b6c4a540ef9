/*
 * Opens one face of a font file with FreeType and wraps the same face for HarfBuzz, so shaping and
 * rasterising share one current pixel size. When the file cannot be opened or has no outlines,
 * both handles stay null. The other methods test for that and then do nothing or return zeros.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "platform/core/Log.h"

namespace engine::text {

FontFace::FontFace(FT_LibraryRec_* library, std::string path, int index, std::string family)
    : path_(std::move(path)), index_(index), family_(std::move(family)) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path_.c_str(), index_, &face) != 0 || !face) {
    engine::Log::Errorf("Font file '%s' (face %d) could not be opened", path_.c_str(), index_);
    return;
  }
  if (!FT_IS_SCALABLE(face)) {
    engine::Log::Warningf("Font file '%s' has no outlines; not used", path_.c_str());
    FT_Done_Face(face);
    return;
  }
  face_ = face;
  UseSize(16);
  // HarfBuzz holds its own reference to the face, so the destructor has to release both.
  hbFont_ = hb_ft_font_create_referenced(face_);
  // Shaping advances must match the rasterised glyphs, which are drawn unhinted too.
  hb_ft_font_set_load_flags(hbFont_, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING);
}

FontFace::~FontFace() {
  if (hbFont_) hb_font_destroy(hbFont_);
  if (face_) FT_Done_Face(face_);
}

uint32_t FontFace::GlyphIndex(char32_t codePoint) const {
  return face_ ? FT_Get_Char_Index(face_, codePoint) : 0;
}

void FontFace::UseSize(int pixelSize) {
  if (!face_ || pixelSize == currentSize_ || pixelSize <= 0) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
  // HarfBuzz keeps scales taken from the old size; without this call shaping would go on using
  // them.
  if (hbFont_) hb_ft_font_changed(hbFont_);
}

LineMetrics FontFace::Metrics(int pixelSize) {
  LineMetrics metrics;
  if (!face_) return metrics;
  UseSize(pixelSize);
  const FT_Size_Metrics& size = face_->size->metrics;
  // FreeType gives these in 1/64 pixel: 1216 becomes 19.0.
  metrics.ascender = static_cast<float>(size.ascender) / 64.0f;
  metrics.descender = static_cast<float>(size.descender) / 64.0f;
  metrics.lineHeight = static_cast<float>(size.height) / 64.0f;
  return metrics;
}

}  // namespace engine::text
