#pragma once
// One session of the game: settings, clock, device, store, engine and its systems, from boot to
// the report. main() owns one and drives it frame by frame.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/ReplaySession.h"
#include "platform/core/Engine.h"
#include "platform/core/FixedFrames.h"
#include "platform/core/Ref.h"
#include "platform/core/Settings.h"
#include "platform/device/Clock.h"
#include "platform/render/FramePacer.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "platform/sdk/Notifications.h"

namespace game {
class PlaybackControls;
}

namespace game::app {

class GameSession {
 public:
  explicit GameSession(const CommandLine& line);
  ~GameSession();

  // True once the player quit or the asked game time has run.
  bool Done() const;
  // Seconds the next frame covers: the fixed frame time, or the real time since the last frame.
  // With a window it first waits for the frame's slot of the 60 per second target.
  float NextFrameDelta();
  void Frame(float dt);
  // True while a replay asked for from a page plays, before the player's game comes back.
  bool Watching() const { return watching_; }
  // The replays of the session: the recorder, or the replay played back.
  ReplaySession* Replays() const { return replays_; }
  engine::Engine* GetEngine() const { return engine_.get(); }
  // The controls over a replay played back, or null.
  PlaybackControls* Controls() const;
  // Writes the report and the screenshot that were asked for; returns the exit code.
  int Finish();

  static std::filesystem::path DefaultDataDir();
  // A replay file read and checked, or nothing with the reason logged.
  static std::optional<replay::Replay> ReadReplayFile(const std::string& file);
  static constexpr size_t kMostReplayFileBytes = 4u << 20;

 private:
  // Notes the game phase after each frame, for the report's phases in order of first entry.
  void RecordPhase();
  // Notes the page roots shown, for the report's pages in order of first showing.
  void RecordPages();
  // How many game frames this display frame steps: none while a playback is paused or over.
  int FramesOwed(float dt);
  bool PlaybackHeld() const;
  // Makes the store, engine and systems and boots the game: the player's own, or a replay's over a
  // copy of its saved values (watched: from inside the game, which comes back after).
  bool StartEngine(std::optional<replay::Replay> toPlay, bool watched);
  // Ends the engine and starts the other one.
  void SwitchEngine(std::optional<replay::Replay> toPlay);
  // Says which replays the pages may offer, and takes a page's ask to watch one.
  void OfferReplays();
  void TakeWatchAsk();

  CommandLine line_;
  std::filesystem::path dataDir_;
  engine::Settings settings_;
  engine::SystemClock clock_;
  std::unique_ptr<engine::Device> device_;
  std::unique_ptr<engine::PreferencesStore> store_;
  std::unique_ptr<engine::PreferencesStore> playerStore_;  // the player's, kept aside while a replay is watched
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Autoplay> autoplay_;
  std::unique_ptr<engine::sdk::NotificationService> reminders_;
  ReplaySession* replays_ = nullptr;
  engine::Ref<PlaybackControls> controls_;
  double shownSeconds_ = 0;
  double secondsBefore_ = 0;  // game time of the engines this session ended
  uint64_t sessionSeed_ = 0;
  uint64_t boots_ = 0;
  bool watching_ = false;  // a replay asked for from inside the game plays
  bool offersChecked_ = false;
  bool endSeen_ = false;  // a watched playback's end was there the frame before
  size_t offersFor_ = 0;  // display time of a playback (the game's clocks are the recording's)
  engine::FixedFrames frames_;
  engine::render::FramePacer pacer_{60};
  std::chrono::steady_clock::time_point started_;
  bool failed_ = false;
};

// What a playback came to beside what the recording saw, for the report.
nlohmann::json PlaybackReport(const ReplaySession& replays);

}  // namespace game::app
