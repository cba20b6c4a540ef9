/*
 * Turns a Replay into the bytes of a replay file and back. EncodeReplay has EncodeBody write the
 * fields through a Writer, compresses them, then puts the header and checksum around the result.
 * DecodeReplay goes the other way: header, sizes and checksum are checked first, then the body is
 * unpacked and DecodeBody reads it through a Reader. The body has no field tags, so both sides
 * must keep the same fields in the same order. Failures come back as an empty optional with a
 * sentence in error.
 */
#include "state/replay/ReplayFile.h"

#include <bit>
#include <algorithm>
#include <cstring>

#include "platform/store/Compression.h"

#ifndef PLIMBURY_VERSION
// Used when the build does not define the version itself.
#define PLIMBURY_VERSION "0"
#endif

namespace game::replay {

namespace {

constexpr char kMagic[4] = {'P', 'L', 'R', 'P'};

class Writer {
 public:
  void U8(uint8_t v) { bytes.push_back(v); }
  // Writes seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes AC
  // 02: its low seven bits are 2C, marked as continued, and 300 >> 7 leaves 2.
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      U8(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    U8(static_cast<uint8_t>(v));
  }
  // Folds the sign into the lowest bit, so that 0, -1, 1, -2 become 0, 1, 2, 3. Small negatives
  // such as a crashFrame of -1 then take one byte instead of ten.
  void Signed(int64_t v) { Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  // Lowest byte first by shifting, so the file does not depend on the machine's byte order.
  void Fixed(uint64_t v, int count) {
    for (int i = 0; i < count; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  // The bit pattern is kept, so a clock comes back exactly as it was, with no rounding through
  // text.
  void Double(double v) { Fixed(std::bit_cast<uint64_t>(v), 8); }
  void Float(float v) { Fixed(std::bit_cast<uint32_t>(v), 4); }
  void Text(const std::string& text) {
    Varint(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  void Clock(const engine::Engine::ClockState& clock) {
    Double(clock.time);
    Double(clock.unscaledTime);
    Double(clock.fixedTime);
    Double(clock.frameTime);
    Signed(clock.frameCount);
    Float(clock.timeScale);
  }
  std::vector<uint8_t> bytes;
};

// Reads the unpacked body; the first fault stops it and names itself.
class Reader {
 public:
  // Only a view is held: the bytes must outlive the Reader.
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Failed() const { return !error.empty(); }
  size_t Left() const { return bytes_.size() - at_; }
  uint8_t U8() {
    if (Left() < 1) return Fail("the body ends early"), 0;
    return bytes_[at_++];
  }
  uint64_t Varint() {
    uint64_t v = 0;
    // Shifts 0 to 63 allow ten bytes, enough for 64 bits; if the tenth still says more follow, the
    // number is refused.
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = U8();
      if (Failed()) return 0;
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    return Fail("a number in the body is too long"), 0;
  }
  int64_t Signed() {
    const uint64_t v = Varint();
    // Undoes the sign folding: 3 gives 1 ^ -1, which is -2.
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  uint64_t Fixed(int count) {
    if (Left() < static_cast<size_t>(count)) return Fail("the body ends early"), 0;
    uint64_t v = 0;
    for (int i = 0; i < count; ++i) v |= static_cast<uint64_t>(bytes_[at_++]) << (8 * i);
    return v;
  }
  double Double() { return std::bit_cast<double>(Fixed(8)); }
  float Float() { return std::bit_cast<float>(static_cast<uint32_t>(Fixed(4))); }
  engine::Engine::ClockState Clock() {
    engine::Engine::ClockState clock;
    clock.time = Double();
    clock.unscaledTime = Double();
    clock.fixedTime = Double();
    clock.frameTime = Double();
    clock.frameCount = Signed();
    clock.timeScale = Float();
    return clock;
  }
  std::string Text(const char* what) {
    const uint64_t size = Varint();
    if (Failed()) return {};
    // The length is tested while still 64 bits wide and before the string is made, so a damaged
    // length cannot cause a huge allocation.
    if (size > kMostTextBytes) return Fail(std::string(what) + " is longer than " + std::to_string(kMostTextBytes) + " bytes"), "";
    if (size > Left()) return Fail("the body ends early"), "";
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return text;
  }
  // A count of entries each at least minBytes long must fit in what is left: checked before any room is made.
  size_t Count(const char* what, size_t minBytes) {
    const uint64_t count = Varint();
    if (Failed()) return 0;
    // Dividing what is left avoids the overflow that count * minBytes could have. With 10 bytes
    // left and entries of at least 3, a count of 4 is refused.
    if (count > Left() / minBytes)
      return Fail("it claims " + std::to_string(count) + " " + what + " but holds room for at most " +
                  std::to_string(Left() / minBytes)),
             0;
    return static_cast<size_t>(count);
  }
  // Keeps the first fault, since later ones are often only its consequences. Reads after a fault
  // may still return values, so callers must look at Failed() before relying on them.
  void Fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }
  std::string error;

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// Overwrites bytes in place; out must already reach at + count.
void PutFixed(std::vector<uint8_t>& out, size_t at, uint64_t v, int count) {
  for (int i = 0; i < count; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint64_t GetFixed(std::span<const uint8_t> in, size_t at, int count) {
  uint64_t v = 0;
  for (int i = 0; i < count; ++i) v |= static_cast<uint64_t>(in[at + i]) << (8 * i);
  return v;
}

// Always writes the current layout, with the reset clock's flag, whatever replay.formatVersion
// holds. A change to the order or to a field here needs the same change in DecodeBody and a
// thought for older formats.
std::vector<uint8_t> EncodeBody(const Replay& replay) {
  Writer w;
  w.Text(replay.gameVersion);
  w.Text(replay.player);
  w.Fixed(replay.seed, 8);
  w.Fixed(replay.bootSeed, 8);
  w.Clock(replay.clock);
  w.Varint(replay.menuFrames);
  w.U8(replay.resetClock ? 1 : 0);
  if (replay.resetClock) w.Clock(*replay.resetClock);
  w.Varint(replay.startState.size());
  for (const SavedValue& value : replay.startState) {
    w.Text(value.key);
    w.U8(value.integer ? 1 : 0);
    if (value.integer)
      w.Signed(value.number);
    else
      w.Text(value.text);
  }
  w.Varint(replay.inputs.size());
  uint32_t last = 0;
  for (const RunInput& input : replay.inputs) {
    // Inputs must be in frame order, as the difference is unsigned. Frames 10, 10, 25 are stored
    // as 10, 0, 15, which keeps most numbers to one byte.
    w.Varint(input.frame - last);
    last = input.frame;
    // The action takes the low seven bits and extend the top one: an extending SwipeRight is 0x81.
    w.U8(static_cast<uint8_t>(static_cast<uint8_t>(input.action) | (input.extend ? 0x80 : 0)));
    if (input.action == RunAction::Press) w.Text(input.target);
  }
  w.Signed(replay.outcome.score);
  w.Signed(replay.outcome.coins);
  w.Signed(replay.outcome.pickups);
  w.Signed(replay.outcome.crashFrame);
  w.Varint(replay.outcome.frames);
  w.U8(replay.outcome.ended ? 1 : 0);
  return std::move(w.bytes);
}

std::optional<Replay> DecodeBody(std::span<const uint8_t> body, uint16_t version, std::string& error) {
  Reader r(body);
  Replay replay;
  replay.formatVersion = version;
  replay.gameVersion = r.Text("the game version");
  replay.player = r.Text("the player");
  replay.seed = r.Fixed(8);
  replay.bootSeed = r.Fixed(8);
  replay.clock = r.Clock();
  const uint64_t menuFrames = r.Varint();
  // The narrowing below may cut a refused value, but the recorded fault makes the whole replay be
  // dropped at the end.
  if (menuFrames > kMostMenuFrames) r.Fail("its wait in the menu is longer than " + std::to_string(kMostMenuFrames) + " frames");
  replay.menuFrames = static_cast<uint32_t>(menuFrames);
  // Format 1 has no flag byte here; reading one would swallow the start of the saved values'
  // count.
  if (version >= 2 && r.U8() != 0) replay.resetClock = r.Clock();
  // The smallest saved value is 3 bytes: an empty key's length, the flag, and a one-byte number or
  // an empty text's length.
  const size_t values = r.Count("saved values", 3);
  if (!r.Failed()) replay.startState.reserve(values);
  for (size_t i = 0; i < values && !r.Failed(); ++i) {
    SavedValue value;
    value.key = r.Text("a saved key");
    value.integer = r.U8() != 0;
    if (value.integer) {
      const int64_t number = r.Signed();
      // Checked at 64 bits, before the cast to int could hide an overflow.
      if (number < INT32_MIN || number > INT32_MAX) r.Fail("a saved number is out of range");
      value.number = static_cast<int>(number);
    } else {
      value.text = r.Text("a saved text");
    }
    replay.startState.push_back(std::move(value));
  }
  // The smallest input is 2 bytes: a one-byte frame delta and the action code.
  const size_t inputs = r.Count("inputs", 2);
  if (!r.Failed()) replay.inputs.reserve(inputs);
  uint64_t frame = 0;
  for (size_t i = 0; i < inputs && !r.Failed(); ++i) {
    RunInput input;
    // Checked before adding: a delta near 2^64 would wrap to a frame before the last one.
    const uint64_t delta = r.Varint();
    if (delta > UINT32_MAX - frame)
      r.Fail("an input's frame is out of range");
    else
      frame += delta;
    input.frame = static_cast<uint32_t>(frame);
    const uint8_t code = r.U8();
    if ((code & 0x7f) >= static_cast<uint8_t>(RunAction::Count)) r.Fail("an input has an unknown action");
    input.action = static_cast<RunAction>(code & 0x7f);
    input.extend = (code & 0x80) != 0;
    if (input.action == RunAction::Press) input.target = r.Text("a pressed button's place");
    replay.inputs.push_back(std::move(input));
  }
  replay.outcome.score = static_cast<int>(r.Signed());
  replay.outcome.coins = static_cast<int>(r.Signed());
  replay.outcome.pickups = static_cast<int>(r.Signed());
  replay.outcome.crashFrame = static_cast<int>(r.Signed());
  const uint64_t frames = r.Varint();
  if (frames > UINT32_MAX) r.Fail("the run's length is out of range");
  replay.outcome.frames = static_cast<uint32_t>(frames);
  replay.outcome.ended = r.U8() != 0;
  // Bytes left over mean the body does not have the expected layout. After an earlier fault they
  // are to be expected, so only a clean read is tested.
  if (!r.Failed() && r.Left() != 0) r.Fail("the body has " + std::to_string(r.Left()) + " bytes after its end");
  if (r.Failed()) {
    error = "the replay is damaged: " + r.error;
    return std::nullopt;
  }
  return replay;
}

}  // namespace

const char* GameVersion() { return PLIMBURY_VERSION; }

// The product is meant to wrap at 64 bits. Passing one call's result as the next call's hash gives
// the same sum as hashing both pieces joined, which lets the header's checksum field be skipped.
uint64_t Checksum(std::span<const uint8_t> bytes, uint64_t hash) {
  for (uint8_t b : bytes) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::vector<uint8_t> EncodeReplay(const Replay& replay) {
  const std::vector<uint8_t> body = EncodeBody(replay);
  const std::vector<uint8_t> packed = engine::Compress(body);
  std::vector<uint8_t> out(kHeaderBytes + packed.size());
  std::memcpy(out.data(), kMagic, 4);
  // Header offsets: version at 4, reserved at 6, unpacked size at 8, packed size at 12, checksum
  // at 16, body from 24.
  PutFixed(out, 4, kFormatVersion, 2);
  PutFixed(out, 6, 0, 2);
  PutFixed(out, 8, body.size(), 4);
  PutFixed(out, 12, packed.size(), 4);
  std::copy(packed.begin(), packed.end(), out.begin() + kHeaderBytes);
  // Covers bytes 0 to 15 and everything from 24 on, so the other fields and the body must be in
  // place before this runs.
  const uint64_t sum = Checksum(std::span(out).subspan(kHeaderBytes), Checksum(std::span(out).first(16)));
  PutFixed(out, 16, sum, 8);
  return out;
}

std::optional<Replay> DecodeReplay(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < kHeaderBytes) {
    error = "the replay is truncated: " + std::to_string(bytes.size()) + " bytes is shorter than its header";
    return std::nullopt;
  }
  if (std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "the file is not a replay";
    return std::nullopt;
  }
  const auto version = static_cast<uint16_t>(GetFixed(bytes, 4, 2));
  // Tested before sizes and checksum, so a file from a newer game is reported as newer and not as
  // damaged.
  if (version > kFormatVersion) {
    error = "the replay was made by a newer version of the game (format " + std::to_string(version) +
            ", this game reads up to " + std::to_string(kFormatVersion) + ")";
    return std::nullopt;
  }
  if (version == 0) {
    error = "the replay is damaged: format version 0";
    return std::nullopt;
  }
  const uint64_t unpacked = GetFixed(bytes, 8, 4);
  const uint64_t packed = GetFixed(bytes, 12, 4);
  // The subtraction cannot wrap, because files shorter than the header have already returned. A
  // file of 100 bytes must claim exactly 76 packed bytes.
  if (packed != bytes.size() - kHeaderBytes) {
    error = packed > bytes.size() - kHeaderBytes
                ? "the replay is truncated: it holds " + std::to_string(bytes.size() - kHeaderBytes) + " of its " +
                      std::to_string(packed) + " packed bytes"
                : "the replay is damaged: " + std::to_string(bytes.size() - kHeaderBytes - packed) +
                      " bytes follow its end";
    return std::nullopt;
  }
  const uint64_t sum = Checksum(bytes.subspan(kHeaderBytes), Checksum(bytes.first(16)));
  if (sum != GetFixed(bytes, 16, 8)) {
    error = "the replay is damaged: its checksum does not match";
    return std::nullopt;
  }
  // A matching checksum says nothing about the size being reasonable, so the claim is limited
  // before it is handed to Decompress.
  if (unpacked > kMostUnpackedBytes) {
    error = "the replay is too large: its body unpacks to " + std::to_string(unpacked) + " bytes, more than " +
            std::to_string(kMostUnpackedBytes);
    return std::nullopt;
  }
  std::vector<uint8_t> body;
  std::string problem;
  if (!engine::Decompress(bytes.subspan(kHeaderBytes), static_cast<size_t>(unpacked), body, problem)) {
    error = "the replay is damaged: " + problem;
    return std::nullopt;
  }
  return DecodeBody(body, version, error);
}

}  // namespace game::replay
