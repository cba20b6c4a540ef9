// Uploaded pictures read by the server itself: hostile files are refused with a reason before they
// can write past a decoder's tables or make it set aside what they claim, and good ones are drawn
// again at 128 x 128.
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <string>
#include <vector>

#include "score/PictureCodec.h"

namespace {

using plimbury_score::ReencodeUpload;
using plimbury_score::UploadType;

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string Jpeg(int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3, 120);
  std::string jpeg;
  stbi_write_jpg_to_func(Append, &jpeg, width, height, 3, pixels.data(), 90);
  return jpeg;
}

std::string Png(int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  return plimbury_score::EncodePng(pixels.data(), width, height);
}

// A Huffman table whose sixteen code counts add up to 4080 symbols, for a table of 256: the
// decoder the server used before copied all 4080 bytes into it.
std::string JpegWithOverfullHuffmanTable() {
  std::string jpeg = Jpeg(16, 16);
  std::string table = "\xFF\xC4";
  const size_t length = 2 + 1 + 16 + 16 * 255;
  table += static_cast<char>(length >> 8);
  table += static_cast<char>(length & 0xFF);
  table += '\0';  // DC table 0
  table += std::string(16, '\xFF');
  table += std::string(16 * 255, 'A');
  jpeg.insert(jpeg.find("\xFF\xC4"), table);
  return jpeg;
}

// A text chunk after the header stating 2 GB in a file of a few hundred bytes.
std::string PngWithLyingChunk() {
  std::string png = Png(8, 8);
  png.insert(33, std::string("\x7a\x70\x15\x34zTXt\x8b\xc4\xa1\x99\x00\x00\x00\x82", 16));
  return png;
}

std::string CutAfterHeader(const std::string& jpeg) { return jpeg.substr(0, jpeg.find("\xFF\xDA") + 20); }

TEST(PictureCodec, HostileUploadsAreRefusedWithAReason) {
  const struct {
    const char* what;
    std::string bytes;
    UploadType type;
    const char* problem;
  } cases[] = {
      {"an overfull Huffman table", JpegWithOverfullHuffmanTable(), UploadType::jpeg, "cannot be read"},
      {"a chunk longer than the file", PngWithLyingChunk(), UploadType::png, "cannot be read"},
      {"a JPEG cut after its header", CutAfterHeader(Jpeg(64, 64)), UploadType::jpeg, "cannot be decoded"},
      {"a JPEG too wide", Jpeg(600, 8), UploadType::jpeg, "over 512 x 512"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(ReencodeUpload(c.bytes, c.type, problem)) << c.what;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
  }
}

TEST(PictureCodec, GoodUploadsComeBackAsTheServersOwnSquarePng) {
  for (const auto& [bytes, type] : {std::pair{Jpeg(40, 300), UploadType::jpeg}, std::pair{Png(512, 100), UploadType::png}}) {
    std::string problem;
    const auto png = ReencodeUpload(bytes, type, problem);
    ASSERT_TRUE(png) << problem;
    EXPECT_EQ(plimbury_score::PictureSize(*png), std::pair(128, 128));
  }
}

}  // namespace
