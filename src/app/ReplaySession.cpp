#include "app/ReplaySession.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "state/replay/RunTap.h"
#include "ui/hud/PlaybackControls.h"

namespace game::app {

namespace {

constexpr size_t kReservedInputs = 4096;  // a long run's actions, so recording allocates nothing per frame
constexpr std::string_view kRunPrefix = "run-";
constexpr std::string_view kExtension = ".plrp";
constexpr size_t kMostReplayBytes = 4u << 20;

// The number of a kept run file ("run-000042.plrp"), or nothing for other files.
std::optional<long long> RunNumber(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  if (name.size() <= kRunPrefix.size() + kExtension.size() || !name.starts_with(kRunPrefix) || !name.ends_with(kExtension))
    return std::nullopt;
  const std::string digits = name.substr(kRunPrefix.size(), name.size() - kRunPrefix.size() - kExtension.size());
  if (digits.empty() || digits.size() > 12 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(digits);
}

std::vector<std::pair<long long, std::filesystem::path>> KeptRuns(const std::filesystem::path& folder) {
  std::vector<std::pair<long long, std::filesystem::path>> runs;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (std::optional<long long> number = RunNumber(it->path()); number && it->is_regular_file(error))
      runs.emplace_back(*number, it->path());
  std::sort(runs.begin(), runs.end());
  return runs;
}

// The controls over a playback are not part of the game a recording saw: places skip them, and
// their own buttons answer the viewer while the game's are held back.
bool IsPlaybackControls(const engine::GameObject& root) { return root.Name() == kPlaybackControlsName; }

bool UnderPlaybackControls(const engine::GameObject& object) {
  const engine::GameObject* at = &object;
  while (at->Parent()) at = at->Parent();
  return IsPlaybackControls(*at);
}

}  // namespace

ReplaySession* FindReplaySession(const engine::Engine& engine) { return engine.GetSystem<ReplaySession>(); }

std::unique_ptr<ReplaySession> ReplaySession::Recorder(std::filesystem::path folder, std::string player,
                                                       uint64_t bootSeed) {
  std::unique_ptr<ReplaySession> session(new ReplaySession());
  session->bootSeed_ = bootSeed;
  session->runSeeds_.Seed(bootSeed ^ 0x9e3779b97f4a7c15ull);
  session->folder_ = std::move(folder);
  session->player_ = std::move(player);
  session->current_.inputs.reserve(kReservedInputs);
  session->InstallObservers();
  return session;
}

ReplaySession::~ReplaySession() {
  replay::SetRunActionObserver(nullptr);
  replay::SetRunStartObserver(nullptr);
  replay::SetRunResetObserver(nullptr);
  engine::ui::Button::SetClickObserver(nullptr);
}

void ReplaySession::InstallObservers() {
  replay::SetRunActionObserver([this](replay::RunAction action, bool extend) {
    // The player's own swipes do not reach a run played back.
    if (playback_) return false;
    if (recording_)
      current_.inputs.push_back(replay::RunInput{
          .frame = static_cast<uint32_t>(engine::Engine::Get().Time().frameCount - startFrame_),
          .action = action,
          .extend = extend});
    return true;
  });
  engine::ui::Button::SetClickObserver([this](engine::ui::Button& button) {
    if (playback_) return sending_ || UnderPlaybackControls(button.Owner());
    if (recording_) {
      const engine::Engine& engine = engine::Engine::Get();
      current_.inputs.push_back(replay::RunInput{.frame = static_cast<uint32_t>(engine.Time().frameCount - startFrame_),
                                                 .action = replay::RunAction::Press,
                                                 .target = PlaceOf(engine, button.Owner())});
    }
    return true;
  });
  replay::SetRunResetObserver([this] {
    engine::Engine& engine = engine::Engine::Get();
    // The reset lays the track the next run is played on: the run's random numbers start here, from
    // a seed of their own (drawn from the session's), so the run can be replayed alone.
    runSeed_ = playback_ ? playback_->seed : runSeeds_.Next();
    engine.Rand().Seed(runSeed_);
    // What only shows draws from its own numbers, which start here too: the menu's idle clips and
    // the chaser's pose play as they did.
    engine.CosmeticRand().Seed(runSeed_ ^ 0x6a09e667f3bcc909ull);
    // The physics steps of the menu start in step with the reset, wherever the last run left them.
    engine::Engine::ClockState clock = engine.ClockNow();
    clock.fixedTime = clock.frameTime;
    engine.RebaseClock(clock);
    // What the reset makes (the hero, its magnets, the track's timers) keeps times of these clocks:
    // a playback takes the recorded ones from here, not only from the tap.
    if (playback_ && playback_->resetClock && !playbackStarted_ &&
        (resettingForPlayback_ || clock.frameCount == RecordedResetFrame()))
      engine.RebaseClock(*playback_->resetClock);
    resetFrame_ = engine.Time().frameCount;
    resetClock_ = engine.ClockNow();
  });
  replay::SetRunStartObserver([this] {
    if (!playback_) StartRecording(engine::Engine::Get());
  });
}

// ---------------------------------------------------------------- places and saved values

std::string ReplaySession::PlaceOf(const engine::Engine& engine, const engine::GameObject& object) {
  std::vector<size_t> indices;
  const engine::GameObject* at = &object;
  while (const engine::GameObject* parent = at->Parent()) {
    for (size_t i = 0; i < parent->ChildCount(); ++i)
      if (parent->GetChild(i) == at) indices.push_back(i);
    at = parent;
  }
  const auto& roots = engine.Roots();
  for (size_t i = 0, counted = 0; i < roots.size(); ++i) {
    if (IsPlaybackControls(*roots[i])) continue;
    if (roots[i].get() == at) indices.push_back(counted);
    ++counted;
  }
  std::string place;
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    if (!place.empty()) place += '/';
    place += std::to_string(*it);
  }
  return place;
}

engine::GameObject* ReplaySession::ObjectAt(const engine::Engine& engine, const std::string& place) {
  engine::GameObject* at = nullptr;
  size_t start = 0;
  while (start <= place.size()) {
    size_t end = place.find('/', start);
    if (end == std::string::npos) end = place.size();
    const std::string_view digits(place.data() + start, end - start);
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return nullptr;
    const size_t index = std::stoul(std::string(digits));
    if (!at) {
      for (size_t i = 0, counted = 0; i < engine.Roots().size() && !at; ++i) {
        if (IsPlaybackControls(*engine.Roots()[i])) continue;
        if (counted++ == index) at = engine.Roots()[i].get();
      }
      if (!at) return nullptr;
    } else {
      at = at->GetChild(index);
      if (!at) return nullptr;
    }
    start = end + 1;
  }
  return at;
}

std::vector<replay::SavedValue> ReplaySession::Snapshot(const engine::PreferencesStore& store) {
  std::vector<replay::SavedValue> values;
  for (const std::string& key : store.Keys()) {
    replay::SavedValue value{.key = key, .integer = store.IsInteger(key)};
    if (value.integer)
      value.number = store.GetInt(key);
    else
      value.text = store.GetString(key);
    values.push_back(std::move(value));
  }
  return values;
}

void ReplaySession::Restore(engine::PreferencesStore& store, const std::vector<replay::SavedValue>& values) {
  store.DeleteAll();
  for (const replay::SavedValue& value : values) {
    if (value.integer)
      store.SetInt(value.key, value.number);
    else
      store.SetString(value.key, value.text);
  }
  store.Save();
}

// ---------------------------------------------------------------- recording

uint64_t ReplaySession::TapSeed(uint64_t runSeed) { return (runSeed ^ 0xd1b54a32d192ed03ull) * 0x9e3779b97f4a7c15ull; }

void ReplaySession::StartRecording(engine::Engine& engine) {
  if (recording_) FinishRecording(engine);
  // What the menu drew between the reset and the tap (its idle animations, how long the player
  // looked at it) is not part of the run: the run's own numbers start again at the tap.
  engine.Rand().Seed(TapSeed(runSeed_));
  current_.formatVersion = replay::kFormatVersion;
  current_.gameVersion = replay::GameVersion();
  current_.player = player_;
  current_.seed = runSeed_;
  current_.bootSeed = bootSeed_;
  current_.clock = engine.ClockNow();
  current_.menuFrames = static_cast<uint32_t>(
      std::clamp<int64_t>(current_.clock.frameCount - resetFrame_, 0, replay::kMostMenuFrames));
  current_.resetClock = resetClock_;
  current_.startState = Snapshot(engine.Store());
  current_.inputs.clear();
  current_.outcome = {};
  startFrame_ = current_.clock.frameCount;
  startPickups_ = PickupCount();
  crashesSeen_ = Stats().crashes;
  crashFrame_ = -1;
  lastScore_ = lastCoins_ = lastPickups_ = 0;
  runShown_ = false;
  recording_ = true;
}

int ReplaySession::PickupCount() const {
  int count = 0;
  for (const auto& [kind, number] : Stats().pickups) count += number;
  return count;
}

bool ReplaySession::FollowRun(engine::Engine& engine) {
  const int frame = static_cast<int>(engine.Time().frameCount - startFrame_);
  if (Stats().crashes != crashesSeen_) {
    crashesSeen_ = Stats().crashes;
    crashFrame_ = frame;
  }
  const StatusGame status = Modules::statusGame;
  // Leaving a run early resets it to the menu in the same frame: its figures are those of the frame before.
  if (status != StatusGame::menu) {
    runShown_ = true;
    lastScore_ = static_cast<int>(std::nearbyint(Modules::scorePlayer));
    lastCoins_ = Modules::coinPlayer;
    lastPickups_ = PickupCount() - startPickups_;
  }
  return Modules::showScorePlay || status == StatusGame::stop || (runShown_ && status == StatusGame::menu);
}

void ReplaySession::FinishRecording(engine::Engine& engine) {
  if (!recording_) return;
  recording_ = false;
  current_.outcome = replay::RunOutcome{.score = lastScore_,
                                        .coins = lastCoins_,
                                        .pickups = lastPickups_,
                                        .crashFrame = crashFrame_,
                                        .frames = static_cast<uint32_t>(engine.Time().frameCount - startFrame_),
                                        .ended = FollowRun(engine)};
  WriteReplay(current_);
}

void ReplaySession::WriteReplay(const replay::Replay& replay) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    engine::Log::Errorf("the replay of the run could not be kept: the folder %s cannot be made (%s)", folder_.c_str(),
                        error.message().c_str());
    return;
  }
  const std::vector<uint8_t> bytes = replay::EncodeReplay(replay);
  const std::string text(bytes.begin(), bytes.end());
  const auto runs = KeptRuns(folder_);
  const long long number = runs.empty() ? 1 : runs.back().first + 1;
  char name[32];
  std::snprintf(name, sizeof name, "run-%06lld.plrp", number);
  const std::filesystem::path path = folder_ / name;
  std::string problem;
  if (!engine::WriteFileAtomically(path, text, problem)) {
    engine::Log::Errorf("the replay of the run could not be written to %s: %s", path.c_str(), problem.c_str());
    return;
  }
  written_.push_back(path);
  lastReplay_ = path;
  // The best run is kept apart, so the pruning of old runs never takes it.
  if (!bestScore_) {
    bestScore_ = -1;
    const engine::FileText best = engine::ReadRegularFile(folder_ / kBestReplayName, kMostReplayBytes);
    std::string why;
    if (best.status == engine::ReadStatus::Ok)
      if (auto kept = replay::DecodeReplay(
              std::span(reinterpret_cast<const uint8_t*>(best.text.data()), best.text.size()), why))
        bestScore_ = kept->outcome.score;
  }
  if (replay.outcome.score > *bestScore_) {
    if (engine::WriteFileAtomically(folder_ / kBestReplayName, text, problem))
      bestScore_ = replay.outcome.score;
    else
      engine::Log::Errorf("the best run's replay could not be written: %s", problem.c_str());
  }
  PruneFolder();
}

void ReplaySession::PruneFolder() {
  auto runs = KeptRuns(folder_);
  if (runs.size() <= kKeptReplays) return;
  for (size_t i = 0; i + kKeptReplays < runs.size(); ++i) {
    std::error_code error;
    std::filesystem::remove(runs[i].second, error);
  }
  engine::SyncFolder(folder_);
}

// ---------------------------------------------------------------- the frame

void ReplaySession::PollInput(engine::Engine& engine) {
  if (!playback_) return;
  // The viewer's back key is the playback's: the game played back never sees it (its pause box
  // or settings would open over the run).
  if (auto* input = engine.GetSystem<engine::input::InputSystem>(); input && input->BackKeyDown()) {
    input->ConsumeKeyDown(engine::input::Key::Escape);
    backPressed_ = true;
  }
  PlaybackFrame(engine);
}

void ReplaySession::EndFrame(engine::Engine& engine) {
  if (playback_) {
    if (!playbackStarted_ || playbackDone_) return;
    const bool ended = FollowRun(engine);
    const auto frame = static_cast<uint32_t>(engine.Time().frameCount - startFrame_);
    // A recording the session stopped during its run is followed up to where it stopped.
    if (ended || (!playback_->outcome.ended && frame >= playback_->outcome.frames)) {
      played_ = replay::RunOutcome{.score = lastScore_,
                                   .coins = lastCoins_,
                                   .pickups = lastPickups_,
                                   .crashFrame = crashFrame_,
                                   .frames = frame,
                                   .ended = ended};
      playbackDone_ = true;
    }
    return;
  }
  if (recording_ && FollowRun(engine)) FinishRecording(engine);
}

}  // namespace game::app
