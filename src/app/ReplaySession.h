#pragma once
// The replays of a session, as an engine system that runs after the interface in each frame's input
// phase. Recording: each run from tap to play to its end is kept with its seed, clocks, saved values
// and the actions that reached it, and written to the replays folder when it ends. Playing back:
// the game boots over the replay's saved values, starts the run on the replay's seed and clocks,
// and the recorded actions are sent in on their frames while the player's own are held back.
//
// Where its methods live:
//   ReplaySession.cpp        Recording, the end of a run, writing and keeping the files
//   ReplayPlayback.cpp       Playing a replay back
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Random.h"
#include "state/replay/ReplayFile.h"

namespace engine {
class Engine;
class GameObject;
class PreferencesStore;
}  // namespace engine

namespace game::app {

// How many recorded runs a replays folder keeps besides the best one.
inline constexpr size_t kKeptReplays = 50;
inline constexpr const char* kBestReplayName = "best.plrp";

class ReplaySession final : public engine::EngineSystem {
 public:
  // Records every run into folder; the player is the device's identifier.
  static std::unique_ptr<ReplaySession> Recorder(std::filesystem::path folder, std::string player, uint64_t bootSeed);
  // Plays the replay back.
  static std::unique_ptr<ReplaySession> Player(replay::Replay replay);
  ~ReplaySession() override;

  const char* Name() const override { return "replays"; }
  void PollInput(engine::Engine& engine) override;
  void EndFrame(engine::Engine& engine) override;

  // ---- playing back ----
  bool Playing() const { return playback_.has_value(); }
  bool PlaybackDone() const { return playbackDone_; }
  // 0 to 1: how far through the recorded run the playback is.
  float Progress(const engine::Engine& engine) const;
  // What the played-back run came to; set once it ended.
  const std::optional<replay::RunOutcome>& PlayedOutcome() const { return played_; }
  const replay::Replay* PlayedReplay() const { return playback_ ? &*playback_ : nullptr; }
  // Whether the viewer pressed the back key since the last call (it never reaches the game).
  bool TakeBackPress() { return std::exchange(backPressed_, false); }
  // The playback gave up: the game never reached its menu, or the run outlasted the recording.
  const std::string& PlaybackProblem() const { return problem_; }

  // ---- recording ----
  // The files written by this session, oldest first.
  const std::vector<std::filesystem::path>& Written() const { return written_; }
  // The replay of the run that ended last (kept in memory for "watch the replay").
  const std::optional<std::filesystem::path>& LastReplay() const { return lastReplay_; }
  const std::filesystem::path& Folder() const { return folder_; }
  // Keeps the run under way when the session stops, as far as it went.
  void Flush(engine::Engine& engine) { FinishRecording(engine); }

  // The saved values of the store, as a replay keeps them, and back.
  static std::vector<replay::SavedValue> Snapshot(const engine::PreferencesStore& store);
  static void Restore(engine::PreferencesStore& store, const std::vector<replay::SavedValue>& values);
  // A button's place: its child indices from the scene's roots ("2/0/5"), and the object there.
  static std::string PlaceOf(const engine::Engine& engine, const engine::GameObject& object);
  static engine::GameObject* ObjectAt(const engine::Engine& engine, const std::string& place);

 private:
  ReplaySession() = default;
  void InstallObservers();
  static uint64_t TapSeed(uint64_t runSeed);
  void StartRecording(engine::Engine& engine);
  // Follows the run each frame: its crash and whether it has ended; true on the frame it ends.
  bool FollowRun(engine::Engine& engine);
  int PickupCount() const;
  void FinishRecording(engine::Engine& engine);
  void WriteReplay(const replay::Replay& replay);
  void PruneFolder();
  void PlaybackFrame(engine::Engine& engine);
  void SendInput(engine::Engine& engine, const replay::RunInput& input);
  void GiveUp(std::string why);
  int64_t RecordedResetFrame() const { return playback_->clock.frameCount - playback_->menuFrames; }

  // ---- recording ----
  std::filesystem::path folder_;
  std::string player_;
  uint64_t bootSeed_ = 0;
  engine::Random runSeeds_;  // the seeds of the session's runs
  uint64_t runSeed_ = 0;     // the seed set by the last reset
  bool recording_ = false;
  replay::Replay current_;
  std::vector<std::filesystem::path> written_;
  std::optional<std::filesystem::path> lastReplay_;
  std::optional<int> bestScore_;  // the score of the best replay kept, read once

  // ---- following a run (both ways) ----
  int64_t startFrame_ = 0;
  int64_t resetFrame_ = 0;  // frame of the last reset for the menu
  std::optional<engine::Engine::ClockState> resetClock_;  // the clocks just after it
  int startPickups_ = 0;
  int crashesSeen_ = 0;
  int crashFrame_ = -1;
  int lastScore_ = 0, lastCoins_ = 0, lastPickups_ = 0;
  bool runShown_ = false;  // the run reached play

  // ---- playing back ----
  std::optional<replay::Replay> playback_;
  bool playbackStarted_ = false;
  bool playbackDone_ = false;
  bool resetDone_ = false;
  bool resettingForPlayback_ = false;  // the playback's own reset is under way
  bool sending_ = false;  // a press of the replay's own is going through
  bool backPressed_ = false;
  size_t nextInput_ = 0;
  std::optional<replay::RunOutcome> played_;
  std::string problem_;
};

// The session's replays system, or null.
ReplaySession* FindReplaySession(const engine::Engine& engine);

}  // namespace game::app
