// The replay file: what is written reads back the same, and a truncated, damaged, newer or hostile
// file gives one clear error and never a crash or an allocation the file asked for.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/Compression.h"
#include "state/replay/ReplayFile.h"

namespace {

using game::replay::Replay;
using game::replay::RunAction;

// Builds replay files in memory and checks that DecodeReplay returns the encoded values or refuses
// with a message containing an expected phrase. Intact files come from SampleReplay through
// EncodeReplay, and some cases then cut or alter those bytes. Other cases assemble a body field by
// field with BodyStart and Varint, compress it, and let Wrap add the header. Wrap computes a
// matching checksum, so a malformed body is refused for its own fault and not for a bad sum. The
// order of the appended fields is the file format itself.
Replay SampleReplay() {
  Replay replay;
  replay.gameVersion = game::replay::GameVersion();
  replay.player = "device-7";
  replay.seed = 0x1234567890abcdefull;
  replay.bootSeed = 42;
  replay.clock = {.time = 61.25, .unscaledTime = 61.5, .fixedTime = 61.24, .frameTime = 61.25, .frameCount = 3675, .timeScale = 1};
  replay.menuFrames = 90;
  replay.resetClock = {.time = 59.75, .unscaledTime = 60, .fixedTime = 59.75, .frameTime = 59.75, .frameCount = 3585, .timeScale = 1};
  // One value is a negative number and the other a text with leading zeros, so both kinds of saved
  // value, the sign and the zeros must survive.
  replay.startState = {{.key = "SaveTotalCoin", .integer = true, .number = -5},
                       {.key = "SaveCodeHero", .integer = false, .text = "003"}};
  // Frames run 0, 7, 14 up to 2093, the actions cycle through five values and extend alternates,
  // so neighbouring inputs differ in every field set here.
  for (uint32_t i = 0; i < 300; ++i)
    replay.inputs.push_back({.frame = i * 7, .action = static_cast<RunAction>(i % 5), .extend = i % 2 == 0});
  // Frame 2200 lies past 2093, the last frame of the loop, which keeps the inputs in ascending
  // order. This is the one input that carries a target.
  replay.inputs.push_back({.frame = 2200, .action = RunAction::Press, .target = "7/0/0/14/1"});
  replay.outcome = {.score = 1801, .coins = 271, .pickups = 279, .crashFrame = 5524, .frames = 5765, .ended = true};
  return replay;
}

std::optional<Replay> Decode(const std::vector<uint8_t>& bytes, std::string& error) {
  return game::replay::DecodeReplay(bytes, error);
}

// Stores the value lowest byte first over bytes that already exist, so out must hold at least at +
// 4 of them. For example 1000, which is 0x3e8, becomes e8 03 00 00.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A file around a body of our own choosing, with a header and checksum that agree with it: what a
// hostile writer who knows the format would make.
std::vector<uint8_t> Wrap(const std::vector<uint8_t>& packed, uint32_t unpackedSize, uint16_t version = game::replay::kFormatVersion) {
  // The vector starts as zeros, so header bytes 6 and 7, which nothing below writes, stay 0. The
  // unpacked size is taken from the caller and not measured, which lets a case state a false one.
  std::vector<uint8_t> out(game::replay::kHeaderBytes + packed.size());
  std::memcpy(out.data(), "PLRP", 4);
  out[4] = static_cast<uint8_t>(version);
  out[5] = static_cast<uint8_t>(version >> 8);
  PutU32(out, 8, unpackedSize);
  PutU32(out, 12, static_cast<uint32_t>(packed.size()));
  std::copy(packed.begin(), packed.end(), out.begin() + game::replay::kHeaderBytes);
  // The sum of the first 16 header bytes seeds the sum over the packed body, so one value covers
  // both. It must come after all other fields are written, and it leaves out bytes 16 to 23, where
  // it is stored itself.
  const uint64_t sum = game::replay::Checksum(std::span(out).subspan(game::replay::kHeaderBytes),
                                              game::replay::Checksum(std::span(out).first(16)));
  for (int i = 0; i < 8; ++i) out[16 + i] = static_cast<uint8_t>(sum >> (8 * i));
  return out;
}

std::vector<uint8_t> WrapBody(const std::vector<uint8_t>& body) {
  return Wrap(engine::Compress(body), static_cast<uint32_t>(body.size()));
}

// Writes seven bits per byte, lowest first, with the top bit set while more bytes follow. For
// example 300 becomes ac 02: the low seven bits are 0x2c, marked with 0x80, and 2 remains. Zero
// still takes one byte.
void Varint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

// The start of a well-formed body up to the saved values, then what the case adds.
std::vector<uint8_t> BodyStart(uint16_t version = game::replay::kFormatVersion) {
  std::vector<uint8_t> body;
  // A text is stored as its length and then its bytes, so this 3 counts the characters of the next
  // line.
  Varint(body, 3);
  body.insert(body.end(), {'0', '.', '1'});
  Varint(body, 0);                        // player
  body.insert(body.end(), 16, 0);         // seeds
  body.insert(body.end(), 4 * 8, 0);      // clocks
  Varint(body, 0);                        // frame count
  // These are the bytes of the 32-bit float 1.0, 0x3f800000, lowest first.
  body.insert(body.end(), {0, 0, 0x80, 0x3f});  // time scale 1
  Varint(body, 0);                        // menu frames
  // The byte exists from format 2 on. Adding it to a format 1 body would shift each later field by
  // one.
  if (version >= 2) body.push_back(0);    // no clocks of the reset
  return body;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
  const Replay replay = SampleReplay();
  const std::vector<uint8_t> bytes = game::replay::EncodeReplay(replay);
  std::string error;
  auto read = Decode(bytes, error);
  // Stops the test here on failure, because the checks below dereference the result.
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->formatVersion, game::replay::kFormatVersion);
  EXPECT_EQ(read->gameVersion, replay.gameVersion);
  EXPECT_EQ(read->player, replay.player);
  EXPECT_EQ(read->seed, replay.seed);
  EXPECT_EQ(read->bootSeed, replay.bootSeed);
  EXPECT_EQ(read->clock.time, replay.clock.time);
  EXPECT_EQ(read->clock.fixedTime, replay.clock.fixedTime);
  EXPECT_EQ(read->clock.frameCount, replay.clock.frameCount);
  EXPECT_EQ(read->menuFrames, replay.menuFrames);
  ASSERT_TRUE(read->resetClock);
  EXPECT_EQ(read->resetClock->frameTime, replay.resetClock->frameTime);
  EXPECT_EQ(read->resetClock->fixedTime, replay.resetClock->fixedTime);
  EXPECT_EQ(read->resetClock->frameCount, replay.resetClock->frameCount);
  EXPECT_EQ(read->startState, replay.startState);
  EXPECT_EQ(read->inputs, replay.inputs);
  EXPECT_EQ(read->outcome, replay.outcome);
  // Frame deltas and compression keep a run's actions small.
  EXPECT_LT(bytes.size(), 1200u);
}

// Files of the first format keep no clocks of the reset: they still read, without them.
TEST(ReplayFile, AFirstFormatFileReadsWithoutTheResetClocks) {
  // BodyStart and Wrap must both be given version 1. If they disagreed, the body and the header
  // would differ on whether the reset byte is there.
  std::vector<uint8_t> body = BodyStart(1);
  for (int i = 0; i < 3; ++i) Varint(body, 0);  // saved values, inputs, score
  for (int i = 0; i < 4; ++i) Varint(body, 0);  // coins, pick-ups, crash frame, frames
  body.push_back(1);                             // ended
  std::string error;
  auto read = Decode(Wrap(engine::Compress(body), static_cast<uint32_t>(body.size()), 1), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->formatVersion, 1);
  EXPECT_FALSE(read->resetClock);
}

TEST(ReplayFile, EveryTruncationIsRefusedClearly) {
  const std::vector<uint8_t> bytes = game::replay::EncodeReplay(SampleReplay());
  // Tries every tenth length, beginning with the empty file. Lengths 0, 10 and 20 end inside the
  // header, whose fields reach byte 23, and the later ones cut the packed body; each must be
  // reported as truncated.
  for (size_t size = 0; size < bytes.size(); size += 10) {
    std::string error;
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
    EXPECT_FALSE(Decode(cut, error)) << size;
    EXPECT_NE(error.find("truncated"), std::string::npos) << size << ": " << error;
  }
}

TEST(ReplayFile, HostileFilesEachGiveOneClearError) {
  const std::vector<uint8_t> good = game::replay::EncodeReplay(SampleReplay());
  // A row builds its file only when its turn comes. The error is a fragment to search for, so the
  // rest of the message may change freely.
  struct Case {
    const char* name;
    std::function<std::vector<uint8_t>()> make;
    const char* error;
  };
  const std::vector<uint8_t> zeros(64u << 20, 0);  // 64 MiB of zeros pack into a few kilobytes
  const std::vector<Case> cases = {
      {"a flipped byte in the body", [&] { auto b = good; b[b.size() / 2] ^= 0x20; return b; }, "checksum does not match"},
      {"a flipped byte in the header", [&] { auto b = good; b[9] ^= 0x01; return b; }, "checksum does not match"},
      {"not a replay", [&] { auto b = good; b[0] = 'X'; return b; }, "not a replay"},
      {"bytes after the end", [&] { auto b = good; b.push_back(0); return b; }, "bytes follow its end"},
      {"a newer format", [&] { auto b = good; b[4] = static_cast<uint8_t>(game::replay::kFormatVersion + 1); return b; },
       "newer version of the game"},
      {"an input count of 2^32",
       [&] {
         // The count does not fit in 32 bits and would become 0 if it were narrowed. The expected
         // message quotes 4294967296, which shows that the full value was read.
         auto body = BodyStart();
         Varint(body, 0);        // no saved values
         Varint(body, 1ull << 32);  // inputs
         return WrapBody(body);
       },
       "claims 4294967296 inputs"},
      {"a saved-value count far past the body",
       [&] {
         auto body = BodyStart();
         Varint(body, 1ull << 40);
         return WrapBody(body);
       },
       "saved values"},
      {"a text longer than allowed",
       [&] {
         // The very first field claims 2^20 characters, and that many really follow. The refusal
         // must therefore come from the length limit and not from running out of body.
         std::vector<uint8_t> body;
         Varint(body, 1u << 20);
         body.insert(body.end(), 1u << 20, 'a');
         return WrapBody(body);
       },
       "longer than"},
      {"a body that says it is huge", [&] { return Wrap(engine::Compress(zeros), static_cast<uint32_t>(zeros.size())); },
       "too large"},
      {"a zip bomb: a small stated size over a huge frame", [&] { return Wrap(engine::Compress(zeros), 1000); },
       "unpacks to"},
      {"a frame that is not zstd", [&] { return Wrap(std::vector<uint8_t>(40, 0x55), 40); }, "not a zstd frame"},
      {"an unknown action",
       [&] {
         // No saved values, one input, a frame delta of 0, and then an action byte of 0x7e that
         // matches no known action.
         auto body = BodyStart();
         Varint(body, 0);
         Varint(body, 1);
         Varint(body, 0);
         body.push_back(0x7e);
         return WrapBody(body);
       },
       "unknown action"},
      {"an input frame that wraps past 2^64 to before the last one",
       [&] {
         // The first input is at frame 5 and the second adds 2^64 - 1. In 64-bit arithmetic the
         // sum wraps to 4, which is before the first, so the addition itself has to be checked.
         auto body = BodyStart();
         Varint(body, 0);
         Varint(body, 2);
         Varint(body, 5);
         body.push_back(0);
         Varint(body, ~0ull);
         body.push_back(0);
         return WrapBody(body);
       },
       "frame is out of range"},
      {"a body that ends early",
       [&] {
         // Dropping three bytes removes the reset byte, the menu frames and the last byte of the
         // time scale. WrapBody states the shortened size, so header and checksum agree and the
         // shortage shows only while fields are read.
         auto body = BodyStart();
         body.resize(body.size() - 3);
         return WrapBody(body);
       },
       "ends early"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Decode(c.make(), error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
