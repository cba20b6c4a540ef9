// The race's JPEG pictures: what is encoded comes back, and bytes from a peer are refused before decoding
// when they are too many, no JPEG, or the wrong size.
#include <gtest/gtest.h>

#include "platform/net/JpegPicture.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using engine::net::DecodeJpeg;
using engine::net::EncodeJpeg;

std::vector<uint8_t> Plain(int width, int height, engine::Color color = {0.8f, 0.2f, 0.1f, 1}) {
  engine::render::Texture picture(width, height);
  picture.Fill(color);
  return EncodeJpeg(picture);
}

TEST(JpegPicture, APictureComesBackWithItsSizeAndColour) {
  const std::vector<uint8_t> bytes = Plain(60, 80);
  ASSERT_FALSE(bytes.empty());
  // With true as the third limit the size must match exactly; with false the two numbers are upper
  // bounds, as the avatar rows below show.
  auto picture = DecodeJpeg(bytes, {60, 80, true}, "live");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 60);
  EXPECT_EQ(picture->Height(), 80);
  const engine::Color c = picture->GetPixel(30, 40);
  // JPEG is lossy, so the colour may drift: red passes from 0.75 to 0.85.
  EXPECT_NEAR(c.r, 0.8f, 0.05f);
  EXPECT_NEAR(c.g, 0.2f, 0.05f);
  EXPECT_NEAR(c.b, 0.1f, 0.05f);
}

TEST(JpegPicture, PeerBytesOutsideTheLimitsAreDroppedWithOneLine) {
  std::vector<uint8_t> oversized = Plain(60, 80);
  // The bytes still begin with a good 60x80 JPEG and are padded with zeros to one byte past the
  // cap, so the length is the reason for the refusal.
  oversized.resize(engine::net::kMaxPeerPictureBytes + 1);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    engine::net::JpegLimits limits;
    bool kept;
  };
  // The turned picture has as many pixels as the right one, so comparing areas would let it
  // through. The wide avatar is one column over, and its small height does not make up for that.
  const Case cases[] = {
      {"exact size", Plain(60, 80), {60, 80, true}, true},
      {"live picture one row short", Plain(60, 79), {60, 80, true}, false},
      {"live picture turned", Plain(80, 60), {60, 80, true}, false},
      {"avatar within", Plain(128, 100), {128, 128, false}, true},
      {"avatar too wide", Plain(129, 10), {128, 128, false}, false},
      {"over 64 KiB", oversized, {60, 80, true}, false},
      {"empty", {}, {60, 80, true}, false},
      {"not a JPEG", std::vector<uint8_t>(500, 0xFF), {60, 80, true}, false},
  };
  for (const Case& c : cases) {
    // A new capture per row, so the count covers this decode alone: one warning when refused, none
    // when kept.
    LogCapture log;
    EXPECT_EQ(DecodeJpeg(c.bytes, c.limits, c.what) != nullptr, c.kept) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.kept ? 0u : 1u) << c.what;
  }
}

}  // namespace
}  // namespace plimbury_test
