/*
 * Turns an uploaded PNG or JPEG into a new square PNG. ReencodeUpload checks the byte count and
 * signature, passes the bytes to the decoder of the declared type, then crops, scales and hands
 * the pixels to EncodePng. Both decoders check the sides given in the header before they allocate
 * pixels, and a failure leaves its reason in problem for the caller. BeginUploadPng is the first
 * step of both DecodeUploadPng and PictureSize, and after it succeeds they must see that libpng's
 * state is released.
 */
#include "score/PictureCodec.h"

#include <png.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <turbojpeg.h>

#include <cstring>
#include <vector>

namespace plimbury_score {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

// stb may deliver the file in several pieces, so each is appended; context is the string EncodePng
// passed in.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Uploads are anyone's bytes: they are decoded by libpng and libturbojpeg, which check the file as
// they read (stb_image writes past its tables on some broken JPEGs). stb only scales and writes
// pixels the server made itself.
struct UploadRgba {
  // Rows are packed without padding, width * 4 bytes each; the crop in ReencodeUpload relies on
  // this.
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

bool UploadSideFits(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxUploadSide && height <= kMaxUploadSide;
}

// libpng sets aside a chunk's stated length before reading it: every chunk must fit in the file.
bool UploadChunksFit(std::string_view bytes) {
  // The signature must have been checked already: on fewer than 8 bytes the subtraction below
  // would wrap.
  size_t at = kPngSignature.size();
  // A chunk is 12 bytes besides its data: 4 of length, 4 of type and 4 of checksum.
  while (bytes.size() - at >= 12) {
    const auto* chunk = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const uint32_t length = (uint32_t{chunk[0]} << 24) | (uint32_t{chunk[1]} << 16) | (uint32_t{chunk[2]} << 8) | chunk[3];
    // Subtracting from what is left, rather than adding 12 to length, cannot overflow. In a
    // 100-byte file the first chunk, at 8, may state at most 80.
    if (length > bytes.size() - at - 12) return false;
    at += 12 + length;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
  }
  return true;
}

// The PNG's header, read and checked before any pixel; nothing when it is no PNG.
bool BeginUploadPng(std::string_view bytes, png_image& image) {
  image = png_image{};
  image.version = PNG_IMAGE_VERSION;
  // The order matters: the chunk walk needs the signature, and libpng must not see the bytes
  // before the walk has passed.
  return bytes.starts_with(kPngSignature) && UploadChunksFit(bytes) &&
         png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
}

std::optional<UploadRgba> DecodeUploadPng(std::string_view bytes, std::string& problem) {
  png_image image;
  if (!BeginUploadPng(bytes, image)) {
    problem = "the picture cannot be read";
    return std::nullopt;
  }
  if (!UploadSideFits(image.width, image.height)) {
    png_image_free(&image);
    problem = "the picture is over 512 x 512 pixels";
    return std::nullopt;
  }
  // Must be set before PNG_IMAGE_SIZE, which counts bytes by format: 512 x 512 in RGBA is
  // 1,048,576.
  image.format = PNG_FORMAT_RGBA;
  UploadRgba rgba{std::vector<uint8_t>(PNG_IMAGE_SIZE(image)), static_cast<int>(image.width), static_cast<int>(image.height)};
  // A row stride of 0 means packed rows. A successful read releases libpng's state itself, so only
  // the other exits free it.
  if (!png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    problem = "the picture cannot be decoded";
    return std::nullopt;
  }
  return rgba;
}

// Owns the decoder handle, so every early return in DecodeUploadJpeg releases it. The handle is
// null when the library could not start.
struct UploadJpegReader {
  UploadJpegReader() : handle(tjInitDecompress()) {}
  ~UploadJpegReader() {
    if (handle) tjDestroy(handle);
  }
  UploadJpegReader(const UploadJpegReader&) = delete;
  UploadJpegReader& operator=(const UploadJpegReader&) = delete;
  tjhandle handle;
};

std::optional<UploadRgba> DecodeUploadJpeg(std::string_view bytes, std::string& problem) {
  UploadJpegReader jpeg;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto length = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (!jpeg.handle || tjDecompressHeader3(jpeg.handle, data, length, &width, &height, &subsampling, &colorspace) != 0) {
    problem = "the picture cannot be read";
    return std::nullopt;
  }
  if (!UploadSideFits(width, height)) {
    problem = "the picture is over 512 x 512 pixels";
    return std::nullopt;
  }
  // JPEG has no transparency, so TJPF_RGBA output comes back opaque. The pitch of 0 below means
  // packed rows.
  UploadRgba rgba{std::vector<uint8_t>(static_cast<size_t>(width) * height * 4), width, height};
  // A progressive file of thousands of scans would hold a thread for minutes: at most 500.
  if (tjDecompress2(jpeg.handle, data, length, rgba.pixels.data(), width, 0, height, TJPF_RGBA, TJFLAG_LIMITSCANS) != 0) {
    problem = "the picture cannot be decoded";
    return std::nullopt;
  }
  return rgba;
}

}  // namespace

std::string EncodePng(const uint8_t* rgba, int width, int height) {
  std::string png;
  if (width <= 0 || height <= 0) return png;
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba, width * 4)) png.clear();
  return png;
}

std::optional<std::pair<int, int>> PictureSize(std::string_view bytes) {
  png_image image;
  if (!BeginUploadPng(bytes, image)) return std::nullopt;
  const std::pair size{static_cast<int>(image.width), static_cast<int>(image.height)};
  // Only the header is wanted, so the read is abandoned here and its state freed.
  png_image_free(&image);
  return size;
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
  // The header first: a small file can claim a huge picture, and only a checked size is decoded.
  const std::optional<UploadRgba> decoded = type == UploadType::png ? DecodeUploadPng(bytes, problem) : DecodeUploadJpeg(bytes, problem);
  if (!decoded) return std::nullopt;
  const int width = decoded->width, height = decoded->height;
  const int side = width < height ? width : height;
  // A 300 x 200 picture gives side 200, left 50 and top 0, so the square starts at byte 200. An
  // odd spare pixel is cut from the right or bottom.
  const int left = (width - side) / 2;
  const int top = (height - side) / 2;
  const unsigned char* square = decoded->pixels.data() + (static_cast<size_t>(top) * width + left) * 4;
  std::vector<uint8_t> scaled(static_cast<size_t>(kPictureSide) * kPictureSide * 4);
  // The source stride stays the full width * 4, so each step lands on the same column of the next
  // row. Channel 3 is named as alpha so that colours are weighted by it and transparent pixels do
  // not tint the edges.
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
