#include "score/PictureCodec.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <memory>
#include <vector>

namespace plimbury_score {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

struct FreePixels {
  void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::string EncodePng(const uint8_t* rgba, int width, int height) {
  std::string png;
  if (width <= 0 || height <= 0) return png;
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba, width * 4)) png.clear();
  return png;
}

std::optional<std::pair<int, int>> PictureSize(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                             &height, &channels))
    return std::nullopt;
  return std::pair{width, height};
}

std::optional<std::string> ReencodeUpload(std::string_view bytes, UploadType type, std::string& problem) {
  if (bytes.size() > kMaxUploadBytes) {
    problem = "the picture is over 256 KiB";
    return std::nullopt;
  }
  const std::string_view signature = type == UploadType::png ? kPngSignature : kJpegSignature;
  if (!bytes.starts_with(signature)) {
    problem = type == UploadType::png ? "not a PNG file" : "not a JPEG file";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  // The header first: a small file can claim a huge picture, and only a checked size is decoded.
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    problem = "the picture cannot be read";
    return std::nullopt;
  }
  if (width < 1 || height < 1 || width > kMaxUploadSide || height > kMaxUploadSide) {
    problem = "the picture is over 512 x 512 pixels";
    return std::nullopt;
  }
  int decodedWidth = 0, decodedHeight = 0;
  const std::unique_ptr<unsigned char, FreePixels> pixels(
      stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &channels, 4));
  if (!pixels || decodedWidth != width || decodedHeight != height) {
    problem = "the picture cannot be decoded";
    return std::nullopt;
  }
  const int side = width < height ? width : height;
  const int left = (width - side) / 2;
  const int top = (height - side) / 2;
  const unsigned char* square = pixels.get() + (static_cast<size_t>(top) * width + left) * 4;
  std::vector<uint8_t> scaled(static_cast<size_t>(kPictureSide) * kPictureSide * 4);
  if (!stbir_resize_uint8_generic(square, side, side, width * 4, scaled.data(), kPictureSide, kPictureSide,
                                  kPictureSide * 4, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                  STBIR_COLORSPACE_LINEAR, nullptr)) {
    problem = "the picture cannot be scaled";
    return std::nullopt;
  }
  std::string png = EncodePng(scaled.data(), kPictureSide, kPictureSide);
  if (png.empty()) {
    problem = "the picture cannot be encoded";
    return std::nullopt;
  }
  return png;
}

}  // namespace plimbury_score
