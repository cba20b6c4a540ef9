// The controls over a replay, through the game's own session: each speed steps more or fewer game
// frames per display frame, a pause steps none while the controls still answer keys and taps, and a
// run watched through every speed and a pause still comes out as it was recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"
#include "state/Modules.h"
#include "ui/hud/PlaybackControls.h"
#include "ui/pages/PageMainGame.h"

namespace {

namespace fs = std::filesystem;
using engine::input::Key;

constexpr float kDisplayFrame = 1.0f / 60;

// A bot session recorded into data/replays; its first run's file.
fs::path RecordRun(const fs::path& data) {
  plimbury_test::ChildProcess bot(PLIMBURY_GAME_PROGRAM, {"--headless", "--autoplay", "--seed", "7", "--seconds", "30",
                                                          "--data-dir", data.string()});
  EXPECT_EQ(bot.Wait(60000), 0) << bot.ErrorText();
  std::vector<fs::path> runs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(data / "replays", error))
    if (entry.path().filename().string().starts_with("run-")) runs.push_back(entry.path());
  std::sort(runs.begin(), runs.end());
  return runs.empty() ? fs::path() : runs.front();
}

class PlaybackControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path replay = RecordRun(root.Path() / "player");
    ASSERT_FALSE(replay.empty());
    game::app::CommandLine line;
    line.headless = true;
    line.replayFile = replay.string();
    line.dataDir = (root.Path() / "viewer").string();
    session = std::make_unique<game::app::GameSession>(line);
    ASSERT_NE(session->GetEngine(), nullptr);
    controls = session->Controls();
    ASSERT_NE(controls, nullptr);
    input = session->GetEngine()->GetSystem<engine::input::InputSystem>();
    ASSERT_NE(input, nullptr);
  }

  int64_t FrameCount() const { return session->GetEngine()->Time().frameCount; }
  float Progress() const { return session->Replays()->Progress(*session->GetEngine()); }
  void Show(int displayFrames) {
    for (int i = 0; i < displayFrames; ++i) session->Frame(kDisplayFrame);
  }
  void Tap(const char* button) {
    engine::GameObject* object = controls->Owner().Find(button);
    ASSERT_NE(object, nullptr) << button;
    // A headless playback lays its interface out only when a touch comes: place it now to aim.
    session->GetEngine()->GetSystem<engine::ui::UiSystem>()->LayoutAll();
    const engine::ui::Rect bounds = object->GetComponent<engine::ui::RectTransform>()->PixelBounds();
    input->Tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }

  plimbury_test::TempDir root;
  std::unique_ptr<game::app::GameSession> session;
  game::PlaybackControls* controls = nullptr;
  engine::input::InputSystem* input = nullptr;
};

TEST_F(PlaybackControlsTest, SpeedsAndPauseStepTheGameAndTheRunStaysTheSame) {
  for (int i = 0; i < 60 * 120 && Progress() <= 0; ++i) Show(1);
  ASSERT_GT(Progress(), 0) << "the playback never started";
  ASSERT_GT(session->Replays()->PlayedReplay()->outcome.frames, 1200u) << "the recorded run is too short to try every speed on";

  struct Case {
    const char* what;
    std::function<void()> act;
    double framesPerDisplayFrame;
  };
  const std::vector<Case> cases{
      {"key 3: 2x", [&] { input->PressKey(Key::Alpha3); }, 2},
      {"the 4x button", [&] { Tap("Plate/ButtonSpeed4"); }, 4},
      {"the 0.5x button", [&] { Tap("Plate/ButtonSpeedHalf"); }, 0.5},
      {"key 2: 1x", [&] { input->PressKey(Key::Alpha2); }, 1},
      {"key 4: 4x", [&] { input->PressKey(Key::Alpha4); }, 4},
      {"key 1: 0.5x", [&] { input->PressKey(Key::Alpha1); }, 0.5},
      {"Space pauses", [&] { input->PressKey(Key::Space); }, 0},
      {"key 3 while paused: still paused", [&] { input->PressKey(Key::Alpha3); }, 0},
      {"the pause button resumes at the speed picked", [&] { Tap("Plate/ButtonPause"); }, 2},
      {"the 1x button", [&] { Tap("Plate/ButtonSpeed1"); }, 1},
  };
  for (const Case& c : cases) {
    c.act();
    Show(4);  // the press lands and is let go
    const int64_t before = FrameCount();
    const float progressBefore = Progress();
    Show(8);
    EXPECT_EQ(FrameCount() - before, static_cast<int64_t>(8 * c.framesPerDisplayFrame)) << c.what;
    if (c.framesPerDisplayFrame == 0) {
      EXPECT_TRUE(controls->Paused()) << c.what;
      EXPECT_EQ(Progress(), progressBefore) << c.what;
    } else {
      EXPECT_GT(Progress(), progressBefore) << c.what;
    }
    EXPECT_EQ(controls->Owner().Find("Plate/ButtonPause/IconResume")->ActiveSelf(), c.framesPerDisplayFrame == 0) << c.what;
  }

  // The rest at 4x, up to the end of the recording.
  input->PressKey(Key::Alpha4);
  for (int i = 0; i < 60 * 300 && !session->Replays()->PlaybackDone(); ++i) Show(1);
  ASSERT_TRUE(session->Replays()->PlaybackDone());
  ASSERT_TRUE(session->Replays()->PlayedOutcome().has_value()) << session->Replays()->PlaybackProblem();
  EXPECT_TRUE(*session->Replays()->PlayedOutcome() == session->Replays()->PlayedReplay()->outcome);

  // The end: the game holds still under the panel, whose button leaves.
  Show(1);
  EXPECT_FLOAT_EQ(Progress(), 1);
  EXPECT_TRUE(controls->endPanel->ActiveSelf());
  const int64_t ended = FrameCount();
  EXPECT_FALSE(controls->LeaveAsked());
  Tap("EndPanel/Panel/ButtonLeave");
  Show(4);
  EXPECT_EQ(FrameCount(), ended);
  EXPECT_TRUE(controls->LeaveAsked());
}

// The back key (Esc, a pad's Back) during the run played back leaves the playback; the game shown
// never gets it, so its pause box does not open over the run.
TEST_F(PlaybackControlsTest, TheBackKeyLeavesThePlaybackAndNeverReachesTheGame) {
  for (int i = 0; i < 60 * 120 && game::Modules::statusGame != game::StatusGame::play; ++i) Show(1);
  ASSERT_EQ(game::Modules::statusGame, game::StatusGame::play) << "the run played back never got under way";
  game::PageMainGame* page = game::FindPageMainGame();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->mesPauseGame);
  input->PressKey(Key::Escape);
  Show(1);
  EXPECT_TRUE(controls->LeaveAsked());
  EXPECT_TRUE(session->Done());
  EXPECT_FALSE(page->mesPauseGame->ActiveSelf()) << "the back key reached the game and opened its pause box";
  EXPECT_EQ(game::Modules::statusGame, game::StatusGame::play);
  EXPECT_EQ(session->GetEngine()->Time().timeScale, 1.0f);
}

}  // namespace
