/*
 * Passes pixels to stb_image_write and turns its zero result into false. The Texture version logs
 * failures, while the raw one stays silent.
 */
#include "platform/render/PngWriter.h"

#include <stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine::render {

bool WritePng(const std::filesystem::path& path, const Texture& picture) {
  if (picture.Empty()) {
    engine::Log::Errorf("Screenshot: empty picture, %s not written", path.string().c_str());
    return false;
  }
  // Bytes per pixel double as the channel count because each channel is one byte: 4 for RGBA8, 1
  // for R8.
  const int channels = picture.BytesPerPixel();
  const int ok = stbi_write_png(path.string().c_str(), picture.Width(), picture.Height(), channels,
                                picture.Pixels().data(), static_cast<int>(picture.RowBytes()));
  if (!ok) {
    engine::Log::Errorf("Screenshot: cannot write %s", path.string().c_str());
    return false;
  }
  return true;
}

// Rows must be tightly packed: a width of 480 means 1920 bytes each.
bool WritePngPixels(const std::filesystem::path& path, const uint8_t* rgba, int width, int height) {
  return width > 0 && height > 0 && stbi_write_png(path.string().c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace engine::render
