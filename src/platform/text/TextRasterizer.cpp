/*
 * Copies the coverage of a finished layout's visible glyphs from the atlas into a
 * one-byte-per-pixel picture, ignoring colour. Texture coordinates are turned back into whole
 * atlas pixels and each bitmap is copied one to one, so pixelScale moves glyphs but never resizes
 * them. It should therefore match the scale the layout was built with.
 */
#include "platform/text/TextRasterizer.h"

#include <algorithm>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace engine::text {

int RasterizeLayout(const TextLayout& layout, const GlyphAtlas& atlas, float pixelScale, engine::render::Texture& target) {
  if (target.Format() != engine::render::TextureFormat::R8 || target.Empty()) return 0;
  const engine::render::Texture& source = atlas.Texture();
  uint8_t* out = target.MutablePixels();
  int drawn = 0;
  for (const LaidGlyph& glyph : layout.Glyphs()) {
    if (!glyph.visible) continue;
    // Back from texture coordinates to the atlas rect (rows top first).
    const int sx = engine::RoundToInt(glyph.uv.x * static_cast<float>(source.Width()));
    const int sw = engine::RoundToInt(glyph.uv.width * static_cast<float>(source.Width()));
    const int sh = engine::RoundToInt(glyph.uv.height * static_cast<float>(source.Height()));
    // Texture coordinates count up from the bottom, stored rows down from the top: in a 256-row
    // atlas, uv.y 0.5 and a height of 32 rows give 256 - 128 - 32 = 96.
    const int sy = source.Height() - engine::RoundToInt(glyph.uv.y * static_cast<float>(source.Height())) - sh;
    const int left = engine::RoundToInt(glyph.x0 * pixelScale);
    const int top = target.Height() - engine::RoundToInt(glyph.y1 * pixelScale);  // picture rows run down
    for (int row = 0; row < sh; ++row) {
      const int ty = top + row;
      if (ty < 0 || ty >= target.Height()) continue;
      for (int col = 0; col < sw; ++col) {
        const int tx = left + col;
        if (tx < 0 || tx >= target.Width()) continue;
        uint8_t& pixel = out[static_cast<size_t>(ty) * target.RowBytes() + static_cast<size_t>(tx)];
        // Glyph boxes may overlap, and the maximum keeps the empty corner of one from erasing the
        // ink of another.
        pixel = std::max(pixel, *source.PixelAt(sx + col, sy + row));
      }
    }
    ++drawn;
  }
  target.MarkChanged();
  return drawn;
}

}  // namespace engine::text
