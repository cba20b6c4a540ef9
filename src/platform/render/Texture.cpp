/*
 * Keeps a picture's pixels in memory together with a record of what changed, so that a copy held
 * elsewhere can be brought up to date cheaply. Each edit raises version_ in one of two ways:
 * RecordChange notes a rect in a small ring, while MarkChanged declares the whole picture changed.
 * ChangedRectSince later joins the noted rects, or reports that only a full upload will do.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GpuReleaseQueue.h"

namespace engine::render {
namespace {

uint64_t NextTextureId() {
  // Starts at 1, so 0 is never handed out; the atomic counter keeps ids distinct when textures are
  // made on several threads.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

uint8_t ToByte(float value) {
  return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(value) * 255.0f));
}

}  // namespace

Texture::Texture() : id_(NextTextureId()) {}

Texture::Texture(int width, int height, TextureFormat format) : id_(NextTextureId()) {
  Resize(width, height, format);
}

// The copy gets a fresh id and starts its own version count and empty change ring, as neither is
// taken from the other texture.
Texture::Texture(const Texture& other)
    : id_(NextTextureId()),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      filter_(other.filter_),
      wrap_(other.wrap_),
      pixels_(other.pixels_) {}

Texture::~Texture() { gpu_release::TextureReleased(id_); }

Texture& Texture::operator=(const Texture& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  filter_ = other.filter_;
  wrap_ = other.wrap_;
  pixels_ = other.pixels_;
  // The id stays, so a copy keyed by it is still found; the raised version tells its holder that
  // everything changed.
  MarkChanged();
  return *this;
}

void Texture::Resize(int width, int height, TextureFormat format) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  format_ = format;
  pixels_.assign(static_cast<size_t>(height_) * RowBytes(), 0);
  MarkChanged();
}

bool Texture::SetPixels(const uint8_t* data, size_t size) {
  // The size must match exactly. An empty texture accepts size 0 with a null pointer, and memcpy
  // is then skipped.
  if (size != pixels_.size() || (size > 0 && data == nullptr)) {
    engine::Log::Errorf("Texture: %zu bytes given for a %dx%d picture that needs %zu", size, width_, height_,
                        pixels_.size());
    return false;
  }
  if (size > 0) std::memcpy(pixels_.data(), data, size);
  MarkChanged();
  return true;
}

void Texture::UpdateRegion(int x, int y, int width, int height, const uint8_t* source, size_t sourceStride) {
  if (source == nullptr || width <= 0 || height <= 0) return;
  const int bpp = BytesPerPixel();
  if (sourceStride == 0) sourceStride = static_cast<size_t>(width) * bpp;
  // Cut to the texture, remembering how far into the source the cut starts.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  // For example, x = -2 and width = 5 on a 10-pixel-wide texture give x0 = 0 and x1 = 3: three
  // pixels are copied per row, starting two pixels into the source row.
  const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
  if (x0 >= x1 || y0 >= y1) return;
  const size_t rowBytes = static_cast<size_t>(x1 - x0) * bpp;
  for (int row = y0; row < y1; ++row) {
    const uint8_t* from = source + static_cast<size_t>(row - y) * sourceStride + static_cast<size_t>(x0 - x) * bpp;
    std::memcpy(pixels_.data() + row * RowBytes() + static_cast<size_t>(x0) * bpp, from, rowBytes);
  }
  // The clipped rect is recorded, not the requested one, so readers of the change stay inside the
  // texture.
  RecordChange({x0, y0, x1 - x0, y1 - y0});
}

void Texture::SetPixel(int x, int y, const engine::Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + y * RowBytes() + x * BytesPerPixel();
  if (format_ == TextureFormat::R8) {
    p[0] = ToByte(color.a);
  } else {
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
  }
  // Each call takes one ring slot, so more than 16 single-pixel edits between two uploads force a
  // full one; for many pixels, write through MutablePixels and call MarkChanged once.
  RecordChange({x, y, 1, 1});
}

engine::Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = PixelAt(x, y);
  if (format_ == TextureFormat::R8) return {1, 1, 1, p[0] / 255.0f};
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(const engine::Color& color) {
  if (format_ == TextureFormat::R8) {
    std::fill(pixels_.begin(), pixels_.end(), ToByte(color.a));
  } else {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) std::memcpy(&pixels_[i], rgba, 4);
  }
  MarkChanged();
}

void Texture::MarkChanged() {
  ++version_;
  fullChangeVersion_ = version_;
}

void Texture::SetFilter(TextureFilter filter) {
  // Setting the same value again must not raise the version, or it would cause a needless full
  // upload.
  if (filter_ == filter) return;
  filter_ = filter;
  MarkChanged();
}

void Texture::SetWrap(TextureWrap wrap) {
  if (wrap_ == wrap) return;
  wrap_ = wrap;
  MarkChanged();
}

void Texture::RecordChange(const PixelRect& rect) {
  ++version_;
  // Overwrites the oldest entry once the ring is full. Slots hold consecutive versions unless a
  // MarkChanged came between them.
  history_[historyNext_] = {version_, rect};
  historyNext_ = (historyNext_ + 1) % kHistory;
}

bool Texture::ChangedRectSince(uint64_t since, PixelRect& changed) const {
  if (since >= version_) {
    changed = {};
    return true;
  }
  // Passing this test also rules out rects recorded before the last full change, since their
  // versions are no higher than `since`; the ring therefore needs no clearing on a resize.
  if (since < fullChangeVersion_) return false;
  // Every version after `since` must still be in the ring, or a change is unknown.
  const uint64_t needed = version_ - since;
  if (needed > static_cast<uint64_t>(kHistory)) return false;
  // Starts inside out so that the first rect sets all four edges. With version_ 5 and since 3, the
  // entries for 4 and 5 are joined: rects at x 0 to 4 and x 10 to 12 give x 0, width 12, including
  // the unchanged gap.
  int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
  uint64_t found = 0;
  for (const Change& change : history_) {
    if (change.version <= since || change.version > version_) continue;
    ++found;
    x0 = std::min(x0, change.rect.x);
    y0 = std::min(y0, change.rect.y);
    x1 = std::max(x1, change.rect.x + change.rect.width);
    y1 = std::max(y1, change.rect.y + change.rect.height);
  }
  if (found != needed) return false;
  changed = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace engine::render
