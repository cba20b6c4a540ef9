// Replay files: any bytes read without fault, and a replay read back is written and read again as
// the same replay. The bytes go in three ways, so the search is not stopped at the outer checks:
// as a file; as a file whose sizes and checksum are set right; and as an unpacked body framed as a
// file.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/store/Compression.h"
#include "state/replay/ReplayFile.h"

namespace {

namespace replay = game::replay;

// Bit for bit: a NaN clock read from a file must come back as the same NaN.
bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

bool Same(const replay::Replay& a, const replay::Replay& b) {
  return a.formatVersion == b.formatVersion && a.gameVersion == b.gameVersion && a.player == b.player &&
         a.seed == b.seed && a.bootSeed == b.bootSeed && SameBits(a.clock.time, b.clock.time) &&
         SameBits(a.clock.unscaledTime, b.clock.unscaledTime) && SameBits(a.clock.fixedTime, b.clock.fixedTime) &&
         SameBits(a.clock.frameTime, b.clock.frameTime) && a.clock.frameCount == b.clock.frameCount &&
         std::bit_cast<uint32_t>(a.clock.timeScale) == std::bit_cast<uint32_t>(b.clock.timeScale) &&
         a.menuFrames == b.menuFrames && a.startState == b.startState && a.inputs == b.inputs &&
         a.outcome == b.outcome;
}

void PutFixed(std::vector<uint8_t>& out, size_t at, uint64_t v, int count) {
  for (int i = 0; i < count; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The sizes and checksum a writer would have put in the header of these bytes.
void Seal(std::vector<uint8_t>& file) {
  PutFixed(file, 12, file.size() - replay::kHeaderBytes, 4);
  const std::span<const uint8_t> all(file);
  PutFixed(file, 16, replay::Checksum(all.subspan(replay::kHeaderBytes), replay::Checksum(all.first(16))), 8);
}

void Read(std::span<const uint8_t> bytes) {
  std::string error;
  const auto read = replay::DecodeReplay(bytes, error);
  if (!read) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  FUZZ_CHECK(read->formatVersion >= 1 && read->formatVersion <= replay::kFormatVersion);
  FUZZ_CHECK(read->gameVersion.size() <= replay::kMostTextBytes && read->player.size() <= replay::kMostTextBytes);
  FUZZ_CHECK(read->menuFrames <= replay::kMostMenuFrames);
  uint32_t frame = 0;
  for (const replay::RunInput& input : read->inputs) {
    FUZZ_CHECK(input.frame >= frame && input.action < replay::RunAction::Count);
    FUZZ_CHECK(input.action == replay::RunAction::Press || input.target.empty());
    frame = input.frame;
  }
  const std::vector<uint8_t> written = replay::EncodeReplay(*read);
  std::string again;
  const auto reread = replay::DecodeReplay(written, again);
  FUZZ_CHECK(reread.has_value());
  // The writer stamps its own format version; all else must survive.
  replay::Replay expected = *read;
  expected.formatVersion = replay::kFormatVersion;
  FUZZ_CHECK(Same(*reread, expected));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plimbury_fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  Read(bytes);

  if (size >= replay::kHeaderBytes) {
    std::vector<uint8_t> sealed(bytes.begin(), bytes.end());
    Seal(sealed);
    Read(sealed);
  }

  if (size <= replay::kMostUnpackedBytes) {
    const std::vector<uint8_t> packed = engine::Compress(bytes);
    std::vector<uint8_t> framed(replay::kHeaderBytes + packed.size());
    std::memcpy(framed.data(), "PLRP", 4);
    PutFixed(framed, 4, replay::kFormatVersion, 2);
    PutFixed(framed, 6, 0, 2);
    PutFixed(framed, 8, size, 4);
    std::copy(packed.begin(), packed.end(), framed.begin() + replay::kHeaderBytes);
    Seal(framed);
    Read(framed);
  }
  return 0;
}
