// Downloaded pictures (avatars, PNG or JPEG) and the race's peer JPEGs: a picture given back is
// within the cap with all its pixels, and a decoded picture encodes and decodes again at its size.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "platform/net/JpegPicture.h"
#include "platform/net/PictureDecoder.h"

namespace {

void CheckPicture(const engine::render::Texture& picture, int maxWidth, int maxHeight) {
  FUZZ_CHECK(picture.Format() == engine::render::TextureFormat::Rgba8);
  FUZZ_CHECK(picture.Width() >= 1 && picture.Width() <= maxWidth);
  FUZZ_CHECK(picture.Height() >= 1 && picture.Height() <= maxHeight);
  FUZZ_CHECK(picture.Pixels().size() == static_cast<size_t>(picture.Width()) * picture.Height() * 4);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plimbury_fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto avatar = engine::net::DecodePicture(plimbury_fuzz::Text(data, size), "fuzz");
  if (avatar) {
    CheckPicture(*avatar, engine::net::kMaxPictureSide, engine::net::kMaxPictureSide);
    // Small ones only: a full-size picture each run would slow the search to a crawl.
    if (avatar->Width() * avatar->Height() <= 128 * 128) {
      const std::vector<uint8_t> jpeg = engine::net::EncodeJpeg(*avatar);
      FUZZ_CHECK(!jpeg.empty());
      const auto again = engine::net::DecodePicture(plimbury_fuzz::Text(jpeg.data(), jpeg.size()), "fuzz again");
      FUZZ_CHECK(again && again->Width() == avatar->Width() && again->Height() == avatar->Height());
    }
  }

  const std::vector<uint8_t> bytes(data, data + size);
  const engine::net::JpegLimits within{96, 96, false};
  if (const auto peer = engine::net::DecodeJpeg(bytes, within, "fuzz peer")) CheckPicture(*peer, 96, 96);
  const engine::net::JpegLimits exact{16, 16, true};
  if (const auto peer = engine::net::DecodeJpeg(bytes, exact, "fuzz peer")) {
    CheckPicture(*peer, 16, 16);
    FUZZ_CHECK(peer->Width() == 16 && peer->Height() == 16);
  }
  return 0;
}
