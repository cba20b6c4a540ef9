/*
 * Converts between RGBA textures and JPEG bytes through TurboJPEG. Failures are logged or, when no
 * handle can be made, silent; callers see an empty vector or a null pointer. Decoding goes from
 * cheap checks to costly ones: byte count, header, dimensions, and only then the pixel buffer and
 * the full decode.
 */
#include "platform/net/JpegPicture.h"

#include <turbojpeg.h>

#include <string>

#include "platform/core/Log.h"

namespace engine::net {
namespace {

// One handle per call: the pictures are tiny and a handle owns no state worth keeping.
struct JpegHandle {
  explicit JpegHandle(bool compress) : handle(compress ? tjInitCompress() : tjInitDecompress()) {}
  ~JpegHandle() {
    if (handle) tjDestroy(handle);
  }
  // A copy would destroy the same handle twice.
  JpegHandle(const JpegHandle&) = delete;
  JpegHandle& operator=(const JpegHandle&) = delete;
  tjhandle handle;
};

}  // namespace

std::vector<uint8_t> EncodeJpeg(const engine::render::Texture& picture, int quality) {
  if (picture.Empty() || picture.Format() != engine::render::TextureFormat::Rgba8) {
    engine::Log::Warning("jpeg: only a non-empty RGBA picture can be encoded");
    return {};
  }
  JpegHandle jpeg(true);
  if (!jpeg.handle) return {};
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Pitch 0 means tightly packed rows. With out null, TurboJPEG allocates the buffer itself, so it
  // must go back through tjFree. JPEG has no alpha, so that channel is lost; quality is passed on
  // unchecked and must be 1 to 100.
  if (tjCompress2(jpeg.handle, picture.Pixels().data(), picture.Width(), 0, picture.Height(), TJPF_RGBA, &out, &size,
                  TJSAMP_420, quality, 0) != 0) {
    engine::Log::Warningf("jpeg: the picture could not be encoded: %s", tjGetErrorStr2(jpeg.handle));
    tjFree(out);
    return {};
  }
  std::vector<uint8_t> bytes(out, out + size);
  tjFree(out);
  return bytes;
}

std::shared_ptr<engine::render::Texture> DecodeJpeg(const std::vector<uint8_t>& bytes, const JpegLimits& limits,
                                                    std::string_view what) {
  // A string_view need not end in a null byte, which %s requires.
  const std::string shown(what);
  if (bytes.empty() || bytes.size() > kMaxPeerPictureBytes) {
    engine::Log::Warningf("jpeg: %s dropped: %zu bytes (at most %zu)", shown.c_str(), bytes.size(),
                          kMaxPeerPictureBytes);
    return nullptr;
  }
  JpegHandle jpeg(false);
  if (!jpeg.handle) return nullptr;
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  // Reads only the header, so a small file claiming huge dimensions is refused before memory is
  // allocated for them.
  if (tjDecompressHeader3(jpeg.handle, bytes.data(), bytes.size(), &width, &height, &subsampling, &colorspace) != 0) {
    engine::Log::Warningf("jpeg: %s dropped: not a JPEG picture", shown.c_str());
    return nullptr;
  }
  // With limits of 64x64, a 32x64 picture passes unless exact is set.
  const bool fits = limits.exact ? (width == limits.maxWidth && height == limits.maxHeight)
                                 : (width >= 1 && height >= 1 && width <= limits.maxWidth && height <= limits.maxHeight);
  if (!fits) {
    engine::Log::Warningf("jpeg: %s dropped: %dx%d is not %s %dx%d", shown.c_str(), width, height,
                          limits.exact ? "exactly" : "within", limits.maxWidth, limits.maxHeight);
    return nullptr;
  }
  auto picture = std::make_shared<engine::render::Texture>(width, height);
  if (tjDecompress2(jpeg.handle, bytes.data(), bytes.size(), picture->MutablePixels(), width, 0, height, TJPF_RGBA,
                    0) != 0) {
    engine::Log::Warningf("jpeg: %s dropped: %s", shown.c_str(), tjGetErrorStr2(jpeg.handle));
    return nullptr;
  }
  picture->MarkChanged();
  return picture;
}

}  // namespace engine::net
