#include "app/GameSession.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

#include "app/Autoplay.h"
#include "app/EngineSetup.h"
#include "app/PageRoots.h"
#include "app/SessionReport.h"
#include "app/WindowMemory.h"
#include "content/GameBoot.h"
#include "content/hud/PlaybackHud.h"
#include "content/track/TrackContent.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/net/WebSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/SystemdReminders.h"
#include "platform/sdk/WebmRecorder.h"
#include "state/DeviceKey.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "state/replay/BestReplay.h"
#include "state/replay/WatchReplay.h"
#include "ui/hud/PlaybackControls.h"

namespace game::app {

namespace {
constexpr double kTargetFrameSeconds = 1.0 / 60;
constexpr float kLongestRealFrame = 0.1f;  // a stall (debugger, window drag) is not a leap in the run
}  // namespace

std::filesystem::path GameSession::DefaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "plimbury";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "plimbury";
  std::error_code error;
  std::filesystem::path here = std::filesystem::current_path(error);
  return (error ? std::filesystem::path(".") : here) / "plimbury-data";
}

GameSession::GameSession(const CommandLine& line) : line_(line) {
  settings_.MarkSecret("save.key");
  settings_.MarkSecret("geocode.key");
  settings_.LoadFile(engine::Settings::DefaultFile());
  settings_.LoadEnvironment({"score.server", "rooms.server", "rooms.version", "promotion.server", "lang", "save.alphabet", "save.key",
                             "net.timeout", "links.privacy", "links.store", "app.id", "debug.overlay", "geocode.server",
                             "geocode.key", "location.fixed", "reminders", "ads.house", "ads.interstitial"});
  if (!line.scoreServer.empty()) settings_.Set("score.server", line.scoreServer);
  if (!line.roomsServer.empty()) settings_.Set("rooms.server", line.roomsServer);
  if (!line.lang.empty()) settings_.Set("lang", line.lang);

  dataDir_ = line.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(line.dataDir);
  std::optional<replay::Replay> toPlay;
  if (!line.replayFile.empty()) {
    toPlay = ReadReplayFile(line.replayFile);
    if (!toPlay) {
      failed_ = true;
      return;
    }
  }
  sessionSeed_ = toPlay ? toPlay->bootSeed : line.seed ? *line.seed : std::random_device{}();
  if (!StartEngine(std::move(toPlay), false)) return;
  if (line.autoplay)
    autoplay_ = std::make_unique<Autoplay>(AutoplayOptions{.seed = sessionSeed_,
                                                           .lapseEvery = line.autoplayLapses,
                                                           .takeContinue = line.autoplayContinue,
                                                           .online = line.autoplayOnline,
                                                           .raceCrashAfter = line.autoplayRaceCrash.value_or(-1)});

  started_ = std::chrono::steady_clock::now();
}

GameSession::~GameSession() {
  if (engine_ && !failed_)
    if (auto* renderer = engine_->GetSystem<engine::render::RenderSystem>())
      if (const engine::render::Window* window = renderer->GetWindow()) SaveWindowPlacement(*store_, window->Placement());
  engine_.reset();
  if (reminders_) engine::sdk::SetNotifications(nullptr);
  store_.reset();
}

bool GameSession::StartEngine(std::optional<replay::Replay> toPlay, bool watched) {
  if (toPlay) {
    // A replay plays over the saved values its run started from, and changes nothing of the player's.
    store_ = engine::PreferencesStore::OpenInMemory();
    ReplaySession::Restore(*store_, toPlay->startState);
  } else if (playerStore_) {
    store_ = std::move(playerStore_);
  } else {
    store_ = engine::PreferencesStore::Open(dataDir_);
  }
  if (!device_) {
    engine::DeviceProfile profile = engine::Device::SystemProfile();
    engine::Device::ApplyLocationSettings(profile, settings_);
    device_ = std::make_unique<engine::Device>(std::move(profile), dataDir_);
  }

  engine::EngineServices services;
  services.clock = &clock_;
  services.device = device_.get();
  services.store = store_.get();
  services.settings = &settings_;
  // A game booted again after a replay watched in it lays other tracks than its first boot did.
  services.seed = toPlay ? toPlay->bootSeed : sessionSeed_ ^ (boots_ * 0x9e3779b97f4a7c15ull);
  ++boots_;
  engine_ = std::make_unique<engine::Engine>(services);
  // A headless playback is seen by nobody from its boot on, so the boot skips what only the picture needs.
  if (line_.headless && toPlay) engine_->SetWatched(false);
  // Before anything reads the identifier (the replays name their player by it), and once the engine
  // gives the saves' settings (their alphabet): an install that lost its device-id file keeps the
  // identifier its saves were made under.
  if (!toPlay) game::KeepEarlierIdentifierOfSaves(*device_, *store_);
  // A headless session lays its interface out for the same screen a window of that size would give.
  if (line_.windowWidth > 0) device_->SetScreenSize(line_.windowWidth, line_.windowHeight);
  EngineSetupOptions setup{.headless = line_.headless,
                           .windowWidth = line_.windowWidth,
                           .windowHeight = line_.windowHeight,
                           .recordingsFolder = engine::sdk::WebmRecorder::DefaultFolder(dataDir_),
                           .gamepads = !line_.headless};
  // A window opens where the last one closed; --window-size still chooses the size.
  if (!line_.headless)
    if (const auto placement = LoadWindowPlacement(*store_)) {
      setup.windowX = placement->x;
      setup.windowY = placement->y;
      setup.fullscreen = placement->fullscreen;
      if (line_.windowWidth <= 0) {
        setup.windowWidth = placement->width;
        setup.windowHeight = placement->height;
      }
    }
  if (!AddEngineSystems(*engine_, setup)) {
    engine::Log::Error("no window with OpenGL 3.3 could be opened; run with --headless for a session without one");
    failed_ = true;
    return false;
  }
  engine::Log::Infof("plimbury: data in %s%s", dataDir_.c_str(), store_->IsInMemory() ? " (not kept)" : "");
  // Windowed sessions leave the come-back reminder with the desktop's systemd; "reminders" = "off"
  // keeps a machine (a build server, say) free of them.
  if (!line_.headless && !reminders_ && settings_.Get("reminders") != "off") {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
      reminders_ = std::make_unique<engine::sdk::SystemdReminders>(
          program, std::vector<std::string>{"--data-dir", std::filesystem::absolute(dataDir_).string()});
      engine::sdk::SetNotifications(reminders_.get());
    }
  }
  if (toPlay) {
    replays_ = engine_->AddSystem(ReplaySession::Player(std::move(*toPlay)));
  } else if (line_.replaysDir != "off") {
    const std::filesystem::path folder = line_.replaysDir.empty() ? dataDir_ / "replays" : std::filesystem::path(line_.replaysDir);
    replays_ = engine_->AddSystem(ReplaySession::Recorder(folder, device_->UniqueIdentifier(), services.seed));
    replay::SetBestReplayFile(folder / kBestReplayName);
  }
  game::BootGame(*engine_);
  if (replays_ && replays_->Playing()) {
    // A replay is watched, not played: nothing of it is posted or fetched, and the keys that
    // steer a run on the desktop steer the playback instead.
    if (auto* web = engine_->GetSystem<engine::net::WebSystem>()) web->SetOffline(true);
    if (auto* input = engine_->GetSystem<engine::input::InputSystem>()) input->SetKeyGestures(false);
    controls_ = BuildPlaybackHud(*engine_, watched);
  }
  return true;
}

void GameSession::SwitchEngine(std::optional<replay::Replay> toPlay) {
  const bool watch = toPlay.has_value();
  if (replays_ && !replays_->Playing()) {
    replays_->Flush(*engine_);
    secondsBefore_ += engine_->Time().unscaledTime;
  }
  // The player's own store waits, saved, while the replay plays over a copy of its run's values.
  store_->Save();
  if (watch) playerStore_ = std::move(store_);
  replays_ = nullptr;
  controls_ = nullptr;
  engine_.reset();
  store_.reset();
  game::ResetGameState();
  replay::Watch() = {};
  ResetEngineGlobals();
  frames_ = {};
  watching_ = watch;
  StartEngine(std::move(toPlay), watch);
}

void GameSession::OfferReplays() {
  if (!replays_ || replays_->Playing()) return;
  if (offersChecked_ && replays_->Written().size() == offersFor_) return;
  offersChecked_ = true;
  offersFor_ = replays_->Written().size();
  std::error_code error;
  replay::Watch().lastRun = replays_->LastReplay().has_value();
  replay::Watch().bestRun = std::filesystem::is_regular_file(replays_->Folder() / kBestReplayName, error);
}

void GameSession::TakeWatchAsk() {
  if (watching_) {
    // Back to the player's own game once the viewer leaves the replay (headless also a frame after
    // it is over, so its outcome can be read).
    if (controls_ && controls_->LeaveAsked()) {
      SwitchEngine(std::nullopt);
    } else if (line_.headless) {
      const bool over = replays_ && replays_->PlaybackDone();
      if (over && endSeen_) SwitchEngine(std::nullopt);
      endSeen_ = over;
    }
    return;
  }
  OfferReplays();
  const std::optional<replay::WatchWhich> asked = std::exchange(replay::Watch().asked, std::nullopt);
  if (!asked || !replays_ || replays_->Playing()) return;
  const std::filesystem::path file =
      *asked == replay::WatchWhich::LastRun ? replays_->LastReplay().value_or(std::filesystem::path())
                                            : replays_->Folder() / kBestReplayName;
  std::optional<replay::Replay> replay = ReadReplayFile(file.string());
  if (!replay) return;  // said why in the log; the player stays where they were
  SwitchEngine(std::move(replay));
}

std::optional<replay::Replay> GameSession::ReadReplayFile(const std::string& file) {
  const engine::FileText read = engine::ReadRegularFile(file, kMostReplayFileBytes);
  if (read.status != engine::ReadStatus::Ok) {
    engine::Log::Errorf("the replay %s cannot be read: %s", file.c_str(), read.problem.c_str());
    return std::nullopt;
  }
  std::string error;
  auto replay = replay::DecodeReplay(std::span(reinterpret_cast<const uint8_t*>(read.text.data()), read.text.size()), error);
  if (!replay) engine::Log::Errorf("the replay %s cannot be played: %s", file.c_str(), error.c_str());
  return replay;
}

bool GameSession::Done() const {
  if (failed_ || !engine_ || engine_->QuitRequested()) return true;
  if (replays_ && replays_->Playing() && !watching_) {
    if (line_.seconds && shownSeconds_ + 1e-6 >= *line_.seconds) return true;
    // A window keeps the ended playback up until the viewer leaves it.
    if (controls_ && controls_->LeaveAsked()) return true;
    return line_.headless || !controls_ ? replays_->PlaybackDone() : false;
  }
  if (watching_) return line_.seconds && shownSeconds_ + 1e-6 >= *line_.seconds;
  return line_.seconds && secondsBefore_ + engine_->Time().unscaledTime + 1e-6 >= *line_.seconds;
}

float GameSession::NextFrameDelta() {
  // Headless sessions run as fast as they can, except a race, which keeps to the clock of the other
  // player and the rooms service; a window keeps to the renderer's frame rate.
  const bool paced = !line_.headless || line_.paced || line_.autoplayOnline;
  float real = paced ? pacer_.Wait() : static_cast<float>(kTargetFrameSeconds);
  if (line_.fixedDt) return *line_.fixedDt;
  return std::min(real, kLongestRealFrame);
}

PlaybackControls* GameSession::Controls() const { return controls_.Get(); }

bool GameSession::PlaybackHeld() const {
  return controls_ && (controls_->Paused() || replays_->PlaybackDone());
}

int GameSession::FramesOwed(float dt) {
  if (!controls_) return frames_.Owed(dt);
  shownSeconds_ += dt;
  // A faster playback owes more game frames for the same display time, never longer ones.
  return PlaybackHeld() ? 0 : frames_.Owed(dt * controls_->Speed());
}

void GameSession::Frame(float dt) {
  // The game always steps frames of the same length, so a run comes out the same at any display
  // rate; a frame of the display steps as many as its real time owes and draws the last.
  const int steps = FramesOwed(dt);
  auto* input = engine_->GetSystem<engine::input::InputSystem>();
  if (controls_ && steps == 0) {
    // Paused, ended or between the frames of a slow speed: the picture stays and the controls answer.
    engine_->Hold();
    if (input) controls_->ReadKeys(*input);
  }
  for (int i = 0; i < steps && !Done() && !PlaybackHeld(); ++i) {
    const auto workStarts = std::chrono::steady_clock::now();
    // A headless playback is watched by nobody: none of its frames is drawn.
    const bool unwatched = line_.headless && replays_ && replays_->Playing();
    engine_->SetWatched(!unwatched);
    engine_->SetDrawing(i + 1 == steps && !unwatched);
    if (autoplay_ && !watching_) autoplay_->Frame(*engine_);
    engine_->Step(static_cast<float>(engine::FixedFrames::kSeconds));
    game::Stats().frameWorkSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - workStarts).count();
    ++game::Stats().framesWorked;
    game::Stats().SampleSegments(engine_->Time().unscaledTime);
    game::Stats().SampleSpeed(engine_->Time().unscaledTime,
                              game::kTrackNumEditSpeed * game::Modules::speedGame * game::Modules::speedAddMoreUse);
    RecordPhase();
    RecordPages();
    if (controls_ && input) controls_->ReadKeys(*input);
    if (controls_ && replays_ && replays_->TakeBackPress()) controls_->ClickLeave();
  }
  engine_->SetDrawing(true);
  if (controls_) controls_->Show(replays_->Progress(*engine_), replays_->PlaybackDone());
  TakeWatchAsk();
}

void GameSession::RecordPages() {
  std::vector<std::string>& seen = game::Stats().pagesSeen;
  if (seen.size() == GamePageRoots().size()) return;
  for (const PageRoot& page : GamePageRoots()) {
    if (!*page.root || !(*page.root)->ActiveInHierarchy()) continue;
    if (std::find(seen.begin(), seen.end(), page.name) == seen.end()) seen.emplace_back(page.name);
  }
}

void GameSession::RecordPhase() {
  const char* phase = game::StatusGameName(game::Modules::statusGame);
  std::vector<std::string>& seen = game::Stats().phasesSeen;
  if (seen.empty() || seen.back() != phase) {
    if (std::find(seen.begin(), seen.end(), phase) == seen.end()) seen.emplace_back(phase);
  }
}

int GameSession::Finish() {
  if (!engine_) return 2;  // nothing started: a replay that could not be read
  int code = 0;
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  nlohmann::json extra = nlohmann::json::object();
  if (replays_ && replays_->Playing() && !watching_) {
    extra["replay"] = PlaybackReport(*replays_);
    if (!replays_->PlayedOutcome()) code = 3;
  } else if (replays_) {
    replays_->Flush(*engine_);
    nlohmann::json written = nlohmann::json::array();
    for (const auto& path : replays_->Written()) written.push_back(path.string());
    extra["replays"] = written;
  }
  if (!line_.reportFile.empty() && !WriteSessionReport(*engine_, wall, !line_.headless, line_.reportFile, extra)) code = 1;
  if (replays_ && replays_->Playing() && !watching_ && line_.headless && line_.reportFile.empty())
    std::printf("%s\n", extra["replay"].dump(2).c_str());
  if (failed_) return 1;
  if (!line_.screenshotFile.empty()) {
    if (line_.headless) {
      engine::Log::Warning("--screenshot needs a window; none is taken in a headless run");
    } else if (auto* renderer = engine_->GetSystem<engine::render::RenderSystem>();
               !renderer || !renderer->SaveScreenshot(line_.screenshotFile)) {
      code = 1;
    }
  }
  if (store_) store_->Save();
  if (playerStore_) playerStore_->Save();
  return code;
}

nlohmann::json PlaybackReport(const ReplaySession& replays) {
  nlohmann::json report;
  auto outcome = [](const replay::RunOutcome& o) {
    return nlohmann::json{{"score", o.score},         {"coins", o.coins},   {"pickups", o.pickups},
                          {"crashFrame", o.crashFrame}, {"frames", o.frames}, {"ended", o.ended}};
  };
  const replay::Replay* played = replays.PlayedReplay();
  if (played) {
    report["recorded"] = outcome(played->outcome);
    report["seed"] = played->seed;
    report["player"] = played->player;
    report["inputs"] = played->inputs.size();
  }
  if (replays.PlayedOutcome()) report["played"] = outcome(*replays.PlayedOutcome());
  report["matches"] = played && replays.PlayedOutcome() && *replays.PlayedOutcome() == played->outcome;
  if (!replays.PlaybackProblem().empty()) report["problem"] = replays.PlaybackProblem();
  return report;
}

}  // namespace game::app
