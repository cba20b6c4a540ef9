#include "platform/store/Compression.h"

#include <zstd.h>

namespace engine {

namespace {
constexpr int kLevel = 9;  // files are small and written once a run: favour size
}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out(ZSTD_compressBound(bytes.size()));
  const size_t written = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), kLevel);
  if (ZSTD_isError(written)) return {};
  out.resize(written);
  return out;
}

bool Decompress(std::span<const uint8_t> block, size_t expectedSize, std::vector<uint8_t>& out, std::string& problem) {
  // The frame's own size, when it states one, is checked before anything is unpacked.
  const unsigned long long stated = ZSTD_getFrameContentSize(block.data(), block.size());
  if (stated == ZSTD_CONTENTSIZE_ERROR) {
    problem = "the compressed block is not a zstd frame";
    return false;
  }
  if (stated != ZSTD_CONTENTSIZE_UNKNOWN && stated != expectedSize) {
    problem = "the compressed block unpacks to " + std::to_string(stated) + " bytes, not the " +
              std::to_string(expectedSize) + " its header gives";
    return false;
  }
  out.assign(expectedSize, 0);
  // The output buffer holds exactly the expected size: a block that would give more fails here
  // instead of growing anything.
  const size_t got = ZSTD_decompress(out.data(), out.size(), block.data(), block.size());
  if (ZSTD_isError(got)) {
    problem = std::string("the compressed block is damaged (") + ZSTD_getErrorName(got) + ")";
    out.clear();
    return false;
  }
  if (got != expectedSize) {
    problem = "the compressed block unpacks to " + std::to_string(got) + " bytes, not the " +
              std::to_string(expectedSize) + " its header gives";
    out.clear();
    return false;
  }
  return true;
}

}  // namespace engine
