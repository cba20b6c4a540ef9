#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <string>
#include <vector>

#include "platform/net/NetTestSupport.h"
#include "platform/net/JpegPicture.h"
#include "platform/net/PictureDecoder.h"

namespace {

using plimbury_test::LogCapture;

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A PNG whose pixel (x, y) from the top row has red x*40, green y*40.
std::string MakePng(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<unsigned char>(x * 40);
      p[1] = static_cast<unsigned char>(y * 40);
      p[2] = 7;
      p[3] = 255;
    }
  std::string png;
  stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

TEST(PictureDecoderTest, DecodesAPictureTopRowFirst) {
  std::shared_ptr<engine::render::Texture> texture = engine::net::DecodePicture(MakePng(3, 2), "test");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Format(), engine::render::TextureFormat::Rgba8);
  const uint8_t* bottomRight = texture->PixelAt(2, 1);
  EXPECT_EQ(bottomRight[0], 80);
  EXPECT_EQ(bottomRight[1], 40);
  EXPECT_EQ(bottomRight[2], 7);
  EXPECT_EQ(bottomRight[3], 255);
}

TEST(PictureDecoderTest, RefusesWhatIsNoPictureOrTooLarge) {
  const std::string halfPng = MakePng(4, 4).substr(0, 40);
  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"empty", "", "is no picture"},
      {"text", "<html>not found</html>", "is no picture"},
      {"cut short", halfPng, "picture"},
      {"too wide", MakePng(1025, 1), "larger than 1024x1024"},
      {"too large", MakePng(2000, 2000), "larger than 1024x1024"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(engine::net::DecodePicture(c.bytes, c.what)) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
  }
  EXPECT_TRUE(engine::net::DecodePicture(MakePng(1024, 1024), "at the cap"));
}

// A PNG with a text chunk after its header that states far more bytes than the file holds: the
// decoder used to set aside the stated 2 GB before finding the file short.
TEST(PictureDecoderTest, RefusesAChunkLongerThanTheFileBeforeSettingRoomAside) {
  std::string png = MakePng(4, 4);
  const std::string lying("\x7a\x70\x15\x34zTXt\x8b\xc4\xa1\x99\x00\x00\x00\x82", 16);
  png.insert(33, lying);  // after the signature and the header chunk
  LogCapture log;
  EXPECT_FALSE(engine::net::DecodePicture(png, "lying chunk"));
  EXPECT_TRUE(log.Contains("a chunk states 2054165812 bytes"));
  // A chunk that ends exactly at the file's end still reads.
  EXPECT_TRUE(engine::net::DecodePicture(MakePng(4, 4), "exact"));
}

std::string MakeJpeg(int width, int height) {
  engine::render::Texture picture(width, height, engine::render::TextureFormat::Rgba8);
  for (int i = 0; i < width * height; ++i) {
    uint8_t* p = picture.MutablePixels() + static_cast<size_t>(i) * 4;
    p[0] = 200, p[1] = 60, p[2] = 30, p[3] = 255;
  }
  const std::vector<uint8_t> jpeg = engine::net::EncodeJpeg(picture, 95);
  return std::string(jpeg.begin(), jpeg.end());
}

TEST(PictureDecoderTest, DecodesJpegsAndRefusesOtherFormatsAndOversizedOnes) {
  const auto texture = engine::net::DecodePicture(MakeJpeg(16, 8), "photo");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 16);
  EXPECT_EQ(texture->Height(), 8);
  const uint8_t* pixel = texture->PixelAt(5, 5);
  EXPECT_NEAR(pixel[0], 200, 6);
  EXPECT_NEAR(pixel[1], 60, 6);
  EXPECT_EQ(pixel[3], 255);
  // A header changed after it was written fails its check before any size is read.
  std::string huge = MakePng(4, 4);
  huge[16] = 0x7f;
  huge[17] = huge[18] = huge[19] = static_cast<char>(0xff);
  const struct {
    const char* what;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "neither PNG nor JPEG"},
      {"wide jpeg", MakeJpeg(1100, 8), "larger than 1024x1024"},
      {"cut jpeg", MakeJpeg(64, 64).substr(0, 20), "picture"},
      {"png with a broken header", huge, "picture"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(engine::net::DecodePicture(c.bytes, c.what)) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
  }
}

}  // namespace
