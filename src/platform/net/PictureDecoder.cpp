#include "platform/net/PictureDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine::net {

namespace {

// Downloaded bytes are anyone's: each format goes through its own reference library, which checks
// the file as it reads, and the header's size is checked against the cap before any pixel.
bool IsPng(std::string_view bytes) { return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0; }
bool IsJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool FitsCap(const std::string& name, int width, int height, int maxSide) {
  if (width > 0 && height > 0 && width <= maxSide && height <= maxSide) return true;
  engine::Log::Warningf("picture %s is %dx%d, larger than %dx%d; not shown", name.c_str(), width, height, maxSide,
                        maxSide);
  return false;
}

// libpng sets aside room for a chunk's stated length before it reads the chunk, so a file of a few
// bytes stating a 2 GB text chunk would take 2 GB: every chunk up to the end must fit in the file.
bool PngChunksFit(std::string_view bytes, const std::string& name) {
  size_t at = 8;
  while (bytes.size() - at >= 12) {
    const auto* chunk = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const uint32_t length = (uint32_t{chunk[0]} << 24) | (uint32_t{chunk[1]} << 16) | (uint32_t{chunk[2]} << 8) | chunk[3];
    if (length > bytes.size() - at - 12) {
      engine::Log::Warningf("picture %s is no picture (a chunk states %u bytes; the file has %zu after it)", name.c_str(),
                            length, bytes.size() - at - 12);
      return false;
    }
    at += 12 + length;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
  }
  return true;
}

std::shared_ptr<engine::render::Texture> DecodePng(std::string_view bytes, const std::string& name, int maxSide) {
  if (!PngChunksFit(bytes, name)) return nullptr;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    engine::Log::Warningf("picture %s is no picture (%s)", name.c_str(), image.message);
    return nullptr;
  }
  const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
  // Checked on the header's own numbers: a side past INT_MAX must not wrap to a small one.
  const bool fits = image.width <= static_cast<png_uint_32>(maxSide) && image.height <= static_cast<png_uint_32>(maxSide);
  if (!fits || !FitsCap(name, width, height, maxSide)) {
    if (!fits) FitsCap(name, 0, 0, maxSide);
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<engine::render::Texture>(width, height, engine::render::TextureFormat::Rgba8);
  // Top row first, as the texture keeps it.
  if (!png_image_finish_read(&image, nullptr, texture->MutablePixels(), 0, nullptr)) {
    engine::Log::Warningf("picture %s could not be decoded (%s)", name.c_str(), image.message);
    png_image_free(&image);
    return nullptr;
  }
  return texture;
}

struct Decompressor {
  Decompressor() : handle(tjInitDecompress()) {}
  ~Decompressor() {
    if (handle) tjDestroy(handle);
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  tjhandle handle;
};

std::shared_ptr<engine::render::Texture> DecodeJpegPicture(std::string_view bytes, const std::string& name,
                                                           int maxSide) {
  Decompressor jpeg;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (!jpeg.handle ||
      tjDecompressHeader3(jpeg.handle, data, static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling,
                          &colorspace) != 0) {
    engine::Log::Warningf("picture %s is no picture (%s)", name.c_str(), tjGetErrorStr2(jpeg.handle));
    return nullptr;
  }
  if (!FitsCap(name, width, height, maxSide)) return nullptr;
  auto texture = std::make_shared<engine::render::Texture>(width, height, engine::render::TextureFormat::Rgba8);
  if (tjDecompress2(jpeg.handle, data, static_cast<unsigned long>(bytes.size()), texture->MutablePixels(), width, 0,
                    height, TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0) {
    engine::Log::Warningf("picture %s could not be decoded (%s)", name.c_str(), tjGetErrorStr2(jpeg.handle));
    return nullptr;
  }
  return texture;
}

}  // namespace

std::shared_ptr<engine::render::Texture> DecodePicture(std::string_view bytes, std::string_view what, int maxSide) {
  const std::string name(what);
  if (IsPng(bytes)) return DecodePng(bytes, name, maxSide);
  if (IsJpeg(bytes)) return DecodeJpegPicture(bytes, name, maxSide);
  engine::Log::Warningf("picture %s: %zu bytes is no picture (neither PNG nor JPEG)", name.c_str(), bytes.size());
  return nullptr;
}

}  // namespace engine::net
