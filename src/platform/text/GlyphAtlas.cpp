/*
 * Rasterises glyphs on demand and packs them into one texture, left to right on shelves stacked
 * from the top row down. Get looks in the map first; on a miss it renders with FreeType, asks
 * Place for a spot and uploads the bitmap. Place makes room by growing the texture or emptying it,
 * and both raise the generation. Callers have to compare generations around a run of Get calls,
 * because coordinates taken earlier may no longer be right.
 */
#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/FontFace.h"

namespace engine::text {
namespace {
constexpr int kPadding = 1;  // empty pixels between glyphs, so linear filtering never bleeds
}

GlyphAtlas::GlyphAtlas(int width, int height) : texture_(width, height, engine::render::TextureFormat::R8) {}

engine::render::UiRect GlyphAtlas::UvOf(const AtlasGlyph& glyph) const {
  const float w = static_cast<float>(texture_.Width());
  const float h = static_cast<float>(texture_.Height());
  // Texture rows run top first; texture coordinates run up from the bottom.
  return {static_cast<float>(glyph.rect.x) / w, 1.0f - static_cast<float>(glyph.rect.y + glyph.rect.height) / h,
          static_cast<float>(glyph.rect.width) / w, static_cast<float>(glyph.rect.height) / h};
}

const AtlasGlyph* GlyphAtlas::Get(FontFace& face, uint32_t glyphIndex, int pixelSize) {
  const Key key{&face, glyphIndex, pixelSize};
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
  if (!face.Valid() || pixelSize <= 0) return nullptr;

  face.UseSize(pixelSize);
  FT_Face ft = face.Face();
  if (FT_Load_Glyph(ft, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0 ||
      FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    engine::Log::Warningf("Glyph %u of '%s' could not be rasterised", glyphIndex, face.Family().c_str());
    return nullptr;
  }
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  AtlasGlyph glyph;
  glyph.bearingX = ft->glyph->bitmap_left;
  glyph.bearingY = ft->glyph->bitmap_top;
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  if (width > 0 && height > 0) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
      engine::Log::Warningf("Glyph %u of '%s' is not a grey bitmap; left out", glyphIndex, face.Family().c_str());
      return nullptr;
    }
    if (!Place(width, height, glyph.rect)) {
      engine::Log::Warningf("Glyph %u of '%s' at %d px is larger than the atlas", glyphIndex, face.Family().c_str(),
                            pixelSize);
      return nullptr;
    }
    texture_.UpdateRegion(glyph.rect.x, glyph.rect.y, width, height, bitmap.buffer,
                          static_cast<size_t>(bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch));
  }
  // Blank glyphs are stored as well, with an empty rect, so a space is rendered once. The pointer
  // survives later insertions but not StartOver, which clears the map.
  return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Place(int width, int height, engine::render::PixelRect& rect) {
  if (width + kPadding > kMaxSize || height + kPadding > kMaxSize) return false;
  // From 512 rows, three failed tries double the height to 4096, a fourth empties the atlas, and
  // the fifth finds room for a glyph that fits the width.
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (shelfX_ + width + kPadding > texture_.Width()) {  // next shelf
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding <= texture_.Height() && width + kPadding <= texture_.Width()) {
      rect = {shelfX_, shelfY_, width, height};
      shelfX_ += width + kPadding;
      // A shelf is as high as its tallest glyph plus padding, and the next shelf starts below
      // that.
      shelfHeight_ = std::max(shelfHeight_, height + kPadding);
      return true;
    }
    if (texture_.Height() < kMaxSize) Grow();
    else StartOver();
  }
  return false;
}

void GlyphAtlas::Grow() {
  // Twice as tall, the old rows kept where they are: rects stay valid, texture coordinates do not.
  const int width = texture_.Width();
  const int height = texture_.Height();
  // The pixels are copied out before Resize and written back at row 0. The width is unchanged, so
  // the shelf position still holds.
  std::vector<uint8_t> old(texture_.Pixels());
  texture_.Resize(width, std::min(kMaxSize, height * 2), engine::render::TextureFormat::R8);
  texture_.UpdateRegion(0, 0, width, height, old.data(), static_cast<size_t>(width));
  ++generation_;
}

void GlyphAtlas::StartOver() {
  engine::Log::Info("Glyph atlas full; starting it over");
  glyphs_.clear();
  texture_.Fill(engine::Color{0, 0, 0, 0});
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

}  // namespace engine::text
