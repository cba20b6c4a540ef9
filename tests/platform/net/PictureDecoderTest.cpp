#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <string>
#include <vector>

#include "platform/net/NetTestSupport.h"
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

}  // namespace
