// Playing a replay back: wait for the menu, start the run on the replay's seed and clocks, send
// the recorded actions in on their frames.
#include <algorithm>

#include "app/ReplaySession.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "ui/pages/PageMainGame.h"

namespace game::app {

namespace {
constexpr int kMenuFramesBeforeStart = 2;  // the menu has settled (its reset runs in its first frame)
constexpr int64_t kRestedFrames = 60 * 10;  // the hero has long come to rest after the boot
constexpr int64_t kMostBootFrames = 60 * 60 + replay::kMostMenuFrames;   // a game that has not reached its menu in a minute never will
constexpr uint32_t kGraceFrames = 60 * 30;  // a run may outlast its recording this long before the playback gives up
}  // namespace

std::unique_ptr<ReplaySession> ReplaySession::Player(replay::Replay replay) {
  std::unique_ptr<ReplaySession> session(new ReplaySession());
  session->playback_ = std::move(replay);
  session->InstallObservers();
  return session;
}

float ReplaySession::Progress(const engine::Engine& engine) const {
  if (!playback_ || !playbackStarted_) return 0;
  if (playbackDone_) return 1;
  const double frames = std::max<uint32_t>(playback_->outcome.frames, 1);
  return static_cast<float>(std::clamp((engine.Time().frameCount - startFrame_) / frames, 0.0, 1.0));
}

void ReplaySession::PlaybackFrame(engine::Engine& engine) {
  if (playbackDone_) return;
  PageMainGame* page = FindPageMainGame();
  if (!playbackStarted_) {
    engine::GameObject* main = Modules::containMainGame.Get();
    const bool inMenu = page && main && main->ActiveInHierarchy() && Modules::statusGame == StatusGame::menu;
    const int64_t now = engine.Time().frameCount;
    if (!inMenu) {
      if (now > kMostBootFrames) GiveUp("the game never reached its menu, so the replay could not start");
      return;
    }
    // The run starts as long after the menu's reset as it did when it was recorded (the track's
    // timers run from there). A run recorded right after the boot has the boot's reset; a later one
    // gets a reset of its own once the hero has come to rest after the boot, as it had then.
    const int64_t recordedReset = RecordedResetFrame();
    if (!resetDone_) {
      if (resetFrame_ == recordedReset) {
        resetDone_ = true;
      } else if (now > std::min<int64_t>(recordedReset, kRestedFrames)) {
        resettingForPlayback_ = true;
        page->ResetGame();
        resettingForPlayback_ = false;
        resetDone_ = true;
        return;
      } else {
        return;
      }
    }
    if (now - resetFrame_ < std::max<int64_t>(playback_->menuFrames, kMenuFramesBeforeStart)) return;
    // The run starts on the very clocks and seed it started on when it was recorded.
    engine.RebaseClock(playback_->clock);
    engine.Rand().Seed(TapSeed(playback_->seed));
    startFrame_ = playback_->clock.frameCount;
    startPickups_ = PickupCount();
    crashesSeen_ = Stats().crashes;
    crashFrame_ = -1;
    playbackStarted_ = true;
    page->ClickPlayGame(false);
  }
  const auto frame = static_cast<uint32_t>(engine.Time().frameCount - startFrame_);
  const std::vector<replay::RunInput>& inputs = playback_->inputs;
  while (nextInput_ < inputs.size() && inputs[nextInput_].frame <= frame) {
    if (inputs[nextInput_].frame == frame) SendInput(engine, inputs[nextInput_]);
    ++nextInput_;
  }
  if (frame > playback_->outcome.frames + kGraceFrames) {
    GiveUp("the run went on long after its recording ended");
    played_ = replay::RunOutcome{.score = lastScore_,
                                 .coins = lastCoins_,
                                 .pickups = lastPickups_,
                                 .crashFrame = crashFrame_,
                                 .frames = frame,
                                 .ended = false};
    playbackDone_ = true;
  }
}

void ReplaySession::GiveUp(std::string why) {
  problem_ = std::move(why);
  engine::Log::Warning(problem_);
  playbackDone_ = true;
}

void ReplaySession::SendInput(engine::Engine& engine, const replay::RunInput& input) {
  PageMainGame* page = FindPageMainGame();
  switch (input.action) {
    case replay::RunAction::SwipeLeft:
      if (page) page->PlaySwipe(SwipeKind::left, input.extend);
      break;
    case replay::RunAction::SwipeRight:
      if (page) page->PlaySwipe(SwipeKind::right, input.extend);
      break;
    case replay::RunAction::SwipeUp:
      if (page) page->PlaySwipe(SwipeKind::up, input.extend);
      break;
    case replay::RunAction::SwipeDown:
      if (page) page->PlaySwipe(SwipeKind::down, input.extend);
      break;
    case replay::RunAction::DoubleTap:
      if (page) page->PlayDoubleTap();
      break;
    case replay::RunAction::Press: {
      engine::GameObject* object = ObjectAt(engine, input.target);
      auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
      if (!button) {
        engine::Log::Warningf("replay: the press at frame %u finds no button at %s", input.frame, input.target.c_str());
        break;
      }
      sending_ = true;
      button->Click();
      sending_ = false;
      break;
    }
    case replay::RunAction::Count: break;
  }
}

}  // namespace game::app
