#pragma once
// A picture held on the CPU: RGBA8 or single-channel R8 pixels. The GPU side keeps its own copy and
// re-uploads when Version() moves on; small changes (glyphs added to an atlas) upload only their rect.
//
// Rows are stored top row first, as image files store them. Texture coordinates used with a texture
// (UiDrawList uv rects, mesh UVs) have v = 0 at the bottom row and v = 1 at the top row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine::render {

enum class TextureFormat : uint8_t {
  Rgba8,  // 4 bytes per pixel
  R8,     // 1 byte per pixel; drawn as white with the byte as alpha (glyph atlases, masks)
};

enum class TextureFilter : uint8_t { Linear, Nearest };
enum class TextureWrap : uint8_t { Clamp, Repeat };

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // in pixels, y counted from the top row
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Texture {
 public:
  Texture();
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
  // A copy is a new picture with its own identity and the same pixels.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  ~Texture();

  // Unique in the process and never zero: the GPU side keys its copies by it.
  uint64_t Id() const { return id_; }
  // Moves on with every change of pixels, size, format or sampling.
  uint64_t Version() const { return version_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  int BytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
  size_t RowBytes() const { return static_cast<size_t>(width_) * BytesPerPixel(); }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  const uint8_t* PixelAt(int x, int y) const { return pixels_.data() + y * RowBytes() + x * BytesPerPixel(); }

  // New size and format; every pixel becomes zero (transparent black). Sizes below 0 count as 0.
  void Resize(int width, int height, TextureFormat format);
  // Replaces every pixel; size must be Height() * RowBytes(), otherwise nothing changes (logged).
  bool SetPixels(const uint8_t* data, size_t size);
  // Copies a block of pixels in the texture's format into the rect at (x, y). sourceStride is the
  // byte length of one source row (0: tightly packed). A rect outside the texture is cut to it.
  void UpdateRegion(int x, int y, int width, int height, const uint8_t* source, size_t sourceStride = 0);
  // Writes one pixel; on R8 only the alpha is kept. Out-of-range pixels are ignored.
  void SetPixel(int x, int y, const engine::Color& color);
  engine::Color GetPixel(int x, int y) const;
  // Every pixel to one colour.
  void Fill(const engine::Color& color);
  // For callers that write Pixels in place: call MarkChanged after writing.
  uint8_t* MutablePixels() { return pixels_.data(); }
  void MarkChanged();

  TextureFilter Filter() const { return filter_; }
  TextureWrap Wrap() const { return wrap_; }
  void SetFilter(TextureFilter filter);
  void SetWrap(TextureWrap wrap);

  // The pixels that changed after `since` (a Version() seen earlier), as one rect; false when the
  // change cannot be told as rects (resize, format, too many edits since): upload it all.
  bool ChangedRectSince(uint64_t since, PixelRect& changed) const;

 private:
  void RecordChange(const PixelRect& rect);

  static constexpr int kHistory = 16;
  struct Change {
    uint64_t version = 0;
    PixelRect rect;
  };

  uint64_t id_;
  uint64_t version_ = 1;
  uint64_t fullChangeVersion_ = 1;  // the last change that was not a rect
  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::Rgba8;
  TextureFilter filter_ = TextureFilter::Linear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  std::vector<uint8_t> pixels_;
  std::array<Change, kHistory> history_{};  // ring of the latest rect changes
  int historyNext_ = 0;
};

}  // namespace engine::render
