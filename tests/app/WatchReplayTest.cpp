// "Watch the replay" from inside the game: the results page's button plays the run just played in
// the running game, over a copy of its saved values, and brings the player's own game back after
// with their coins, scores and everything else in the store as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"

namespace {

constexpr float kDisplayFrame = 1.0f / 60;

engine::GameObject* FindShown(engine::GameObject& object, std::string_view name) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.Name() == name) return &object;
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (engine::GameObject* found = FindShown(*object.GetChild(i), name)) return found;
  return nullptr;
}

engine::GameObject* FindShown(const engine::Engine& engine, std::string_view name) {
  for (const auto& root : engine.Roots())
    if (engine::GameObject* found = FindShown(*root, name)) return found;
  return nullptr;
}

bool SameValues(const std::vector<game::replay::SavedValue>& a, const std::vector<game::replay::SavedValue>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].key != b[i].key || a[i].integer != b[i].integer || a[i].number != b[i].number || a[i].text != b[i].text)
      return false;
  return true;
}

// The bot's headless session in a data folder of its own.
game::app::CommandLine BotLine(const plimbury_test::TempDir& root) {
  game::app::CommandLine line;
  line.headless = true;
  line.autoplay = true;
  line.seed = 7;
  line.dataDir = (root.Path() / "player").string();
  return line;
}

// Plays until a page offers the run just played (or ten minutes pass).
engine::GameObject* PlayUntilWatchOffered(game::app::GameSession& session) {
  engine::GameObject* watch = nullptr;
  for (int i = 0; i < 60 * 600 && !watch; ++i) {
    session.Frame(kDisplayFrame);
    watch = FindShown(*session.GetEngine(), "ButtonWatchRun");
  }
  return watch;
}

TEST(WatchReplay, TheResultsButtonPlaysTheRunAndLeavesThePlayersStoreAlone) {
  plimbury_test::TempDir root;
  game::app::GameSession session(BotLine(root));
  ASSERT_NE(session.GetEngine(), nullptr);
  // The bot plays until its run's results show the button.
  engine::GameObject* watch = PlayUntilWatchOffered(session);
  ASSERT_NE(watch, nullptr) << "no page offered the replay";
  const std::vector<game::replay::SavedValue> before = game::app::ReplaySession::Snapshot(session.GetEngine()->Store());
  const std::string coinsBefore = session.GetEngine()->Store().GetString("SaveCoin");
  ASSERT_FALSE(coinsBefore.empty());
  watch->GetComponent<engine::ui::Button>()->Click();
  session.Frame(kDisplayFrame);
  ASSERT_TRUE(session.Watching());
  ASSERT_NE(session.Replays(), nullptr);
  ASSERT_TRUE(session.Replays()->Playing());
  EXPECT_NE(session.Controls(), nullptr);
  EXPECT_TRUE(session.GetEngine()->Store().IsInMemory());

  // The replay plays to its end, as recorded, and the player's game comes back.
  std::optional<game::replay::RunOutcome> played, recorded;
  for (int i = 0; i < 60 * 600 && session.Watching(); ++i) {
    if (session.Replays()->PlayedOutcome()) played = session.Replays()->PlayedOutcome();
    recorded = session.Replays()->PlayedReplay()->outcome;
    session.Frame(kDisplayFrame);
  }
  ASSERT_FALSE(session.Watching()) << "the watched replay never ended";
  ASSERT_TRUE(played.has_value());
  EXPECT_TRUE(*played == *recorded);
  ASSERT_NE(session.Replays(), nullptr);
  EXPECT_FALSE(session.Replays()->Playing());
  EXPECT_FALSE(session.GetEngine()->Store().IsInMemory());
  EXPECT_EQ(session.GetEngine()->Store().GetString("SaveCoin"), coinsBefore);
  EXPECT_TRUE(SameValues(game::app::ReplaySession::Snapshot(session.GetEngine()->Store()), before));

  // And the game goes on from its menu.
  for (int i = 0; i < 60 * 5; ++i) session.Frame(kDisplayFrame);
  EXPECT_FALSE(session.Done());
}

// Leaving by the back key in the middle of the run watched: the player's own game is back at once,
// its store as it was, and the key opened nothing in the game that was shown.
TEST(WatchReplay, TheBackKeyLeavesTheWatchedRunForThePlayersGame) {
  plimbury_test::TempDir root;
  game::app::GameSession session(BotLine(root));
  ASSERT_NE(session.GetEngine(), nullptr);
  engine::GameObject* watch = PlayUntilWatchOffered(session);
  ASSERT_NE(watch, nullptr) << "no page offered the replay";
  const std::vector<game::replay::SavedValue> before = game::app::ReplaySession::Snapshot(session.GetEngine()->Store());
  watch->GetComponent<engine::ui::Button>()->Click();
  session.Frame(kDisplayFrame);
  ASSERT_TRUE(session.Watching());
  for (int i = 0; i < 60 * 60 && session.Replays()->Progress(*session.GetEngine()) < 0.2f; ++i) session.Frame(kDisplayFrame);
  ASSERT_GE(session.Replays()->Progress(*session.GetEngine()), 0.2f) << "the watched run never got under way";
  ASSERT_FALSE(FindShown(*session.GetEngine(), "MessagePauseGame"));

  session.GetEngine()->GetSystem<engine::input::InputSystem>()->PressKey(engine::input::Key::Escape);
  session.Frame(kDisplayFrame);
  EXPECT_FALSE(session.Watching());
  ASSERT_NE(session.Replays(), nullptr);
  EXPECT_FALSE(session.Replays()->Playing());
  EXPECT_FALSE(session.GetEngine()->Store().IsInMemory());
  EXPECT_TRUE(SameValues(game::app::ReplaySession::Snapshot(session.GetEngine()->Store()), before));
  for (int i = 0; i < 60 * 2; ++i) session.Frame(kDisplayFrame);
  EXPECT_FALSE(session.Done());
}

}  // namespace
