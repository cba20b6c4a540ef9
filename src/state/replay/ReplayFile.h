#pragma once
// A run kept as what decides it: the seed, the clocks and saved values it started from, and the
// actions that reached it, each with the frame it came in. The file is small and versioned:
//
//   "PLRP"  format version (u16)  reserved (u16)  unpacked size (u32)  packed size (u32)
//   checksum (u64, FNV-1a over everything before it and the packed bytes)  packed body (zstd)
//
// The body holds the game version, the player, the seed, the clocks (at the tap and, from format 2,
// at the menu's reset before it), the saved values, the inputs
// (frame deltas) and the outcome the recording game saw. Reading checks every size before using it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace game::replay {

// 2: the clocks at the menu's reset are kept beside those at the tap.
inline constexpr uint16_t kFormatVersion = 2;
// Larger bodies are refused before anything is unpacked (a real run of an hour is far smaller).
inline constexpr uint32_t kMostUnpackedBytes = 4u << 20;
inline constexpr size_t kHeaderBytes = 4 + 2 + 2 + 4 + 4 + 8;
inline constexpr size_t kMostTextBytes = 4096;
// A playback waits in the menu as long as the recorded player did; an hour is more than anyone does.
inline constexpr uint32_t kMostMenuFrames = 60 * 60 * 60;

// What reached the run. Swipes carry whether they may extend a move under way; presses carry the
// pressed button's place in the scene.
enum class RunAction : uint8_t { SwipeLeft, SwipeRight, SwipeUp, SwipeDown, DoubleTap, Press, Count };

struct RunInput {
  uint32_t frame = 0;  // frames since the run started (0: the frame of the start)
  RunAction action = RunAction::SwipeLeft;
  bool extend = false;
  std::string target;  // Press: the button's child indices from the scene's roots, "2/0/5"
  bool operator==(const RunInput&) const = default;
};

struct SavedValue {
  std::string key;
  bool integer = false;
  int number = 0;
  std::string text;
  bool operator==(const SavedValue&) const = default;
};

// What the run came to, as the recording game saw it; a replay played back must come to the same.
struct RunOutcome {
  int score = 0;
  int coins = 0;
  int pickups = 0;
  int crashFrame = -1;  // frame of the last fatal crash, -1 when none
  uint32_t frames = 0;  // frames from the start to the end of the run
  bool ended = true;    // false: the session stopped during the run, which was kept up to there
  bool operator==(const RunOutcome&) const = default;
};

struct Replay {
  uint16_t formatVersion = kFormatVersion;
  std::string gameVersion;
  std::string player;  // the device's identifier, as the score server knows the player
  uint64_t seed = 0;      // the run's own random seed, set as it starts
  uint64_t bootSeed = 0;  // the session's seed, which builds the world the run is played in
  engine::Engine::ClockState clock;
  // Frames from the menu's reset to the tap to play: the track's timers run from the reset.
  uint32_t menuFrames = 0;
  // The clocks at that reset: a playback runs the menu's wait on them too (none in format 1).
  std::optional<engine::Engine::ClockState> resetClock;
  std::vector<SavedValue> startState;
  std::vector<RunInput> inputs;
  RunOutcome outcome;
};

// The game version written into new replays.
const char* GameVersion();

std::vector<uint8_t> EncodeReplay(const Replay& replay);
// The replay in the bytes, or nothing with one clear sentence in error.
std::optional<Replay> DecodeReplay(std::span<const uint8_t> bytes, std::string& error);

uint64_t Checksum(std::span<const uint8_t> bytes, uint64_t hash = 1469598103934665603ull);

}  // namespace game::replay
