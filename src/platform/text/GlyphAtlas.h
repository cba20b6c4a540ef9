#pragma once
// Glyph bitmaps of every face and size in use, packed in rows into one single-channel texture.
// A glyph is rasterised the first time it is asked for. When the texture is full it grows (up to
// kMaxSize), and past that it starts over empty; either way Generation() moves on, telling every
// cached layout that its texture coordinates are stale.
#include <cstdint>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"

namespace engine::text {

class FontFace;

struct AtlasGlyph {
  engine::render::PixelRect rect;  // in the texture, y from the top row; empty for blank glyphs (spaces)
  int bearingX = 0;        // pixels from the pen to the bitmap's left edge
  int bearingY = 0;        // pixels from the baseline up to the bitmap's top edge
};

class GlyphAtlas {
 public:
  static constexpr int kMaxSize = 4096;
  explicit GlyphAtlas(int width = 1024, int height = 512);

  // The glyph at pixelSize; null when it cannot be rasterised.
  const AtlasGlyph* Get(FontFace& face, uint32_t glyphIndex, int pixelSize);
  engine::render::UiRect UvOf(const AtlasGlyph& glyph) const;
  const engine::render::Texture& Texture() const { return texture_; }
  uint64_t Generation() const { return generation_; }
  size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Key {
    const FontFace* face;
    uint32_t glyph;
    int size;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.face) ^ (static_cast<size_t>(k.glyph) * 0x9E3779B97F4A7C15ull) ^
             (static_cast<size_t>(k.size) << 40);
    }
  };
  // A free spot of width x height, growing or emptying the texture as needed; false if it can never fit.
  bool Place(int width, int height, engine::render::PixelRect& rect);
  void Grow();
  void StartOver();

  engine::render::Texture texture_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint64_t generation_ = 1;
};

}  // namespace engine::text
