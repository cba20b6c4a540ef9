#pragma once
// One session of the game: settings, clock, device, store, engine and its systems, from boot to
// the report. main() owns one and drives it frame by frame.
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/device/Clock.h"
#include "platform/render/FramePacer.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "platform/sdk/Notifications.h"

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
  // Writes the report and the screenshot that were asked for; returns the exit code.
  int Finish();

  static std::filesystem::path DefaultDataDir();

 private:
  // Notes the game phase after each frame, for the report's phases in order of first entry.
  void RecordPhase();
  // Notes the page roots shown, for the report's pages in order of first showing.
  void RecordPages();

  CommandLine line_;
  std::filesystem::path dataDir_;
  engine::Settings settings_;
  engine::SystemClock clock_;
  std::unique_ptr<engine::Device> device_;
  std::unique_ptr<engine::PreferencesStore> store_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Autoplay> autoplay_;
  std::unique_ptr<engine::sdk::NotificationService> reminders_;
  engine::render::FramePacer pacer_{60};
  std::chrono::steady_clock::time_point started_;
  bool failed_ = false;
};

}  // namespace game::app
