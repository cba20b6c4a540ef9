// The window opens where, as big and as full-screen as the last one closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/WindowMemory.h"
#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace {

using game::app::kWindowPlacementKey;

TEST(WindowMemory, OnlyASoundPlacementIsTakenBack) {
  plimbury_test::TempDir data;
  auto store = engine::PreferencesStore::Open(data.Path());
  struct Case {
    const char* text;
    bool taken;
  };
  // The text is x, y, width, height and a full-screen flag. A negative position is accepted, as in
  // "40,-20,520,860,0". Refused are an empty text, a missing field, a width of 20, a flag other
  // than 0 or 1, and anything trailing after the flag.
  const Case cases[] = {{"40,-20,520,860,0", true}, {"0,0,1280,720,1", true}, {"", false},
                        {"40,50,520", false},       {"40,50,20,860,0", false}, {"40,50,520,860,2", false},
                        {"40,50,520,860,0x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    store->SetString(kWindowPlacementKey, c.text);
    EXPECT_EQ(game::app::LoadWindowPlacement(*store).has_value(), c.taken);
  }
  game::app::SaveWindowPlacement(*store, {12, 34, 640, 960, true});
  const auto back = game::app::LoadWindowPlacement(*store);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 12);
  EXPECT_EQ(back->height, 960);
  EXPECT_TRUE(back->fullscreen);
}

// Runs the game for one second and reads the placement it left. The store is opened only after the
// program has exited, so it sees what was saved on closing. The exit code is checked with EXPECT
// because ASSERT cannot be used in a function that returns a value.
std::optional<engine::render::WindowPlacement> RunAndRead(const plimbury_test::TempDir& data,
                                                         std::vector<std::string> extra) {
  std::vector<std::string> args{"--data-dir", data.Path().string(), "--seed", "1", "--fixed-dt", "0.05",
                                "--seconds", "1"};
  args.insert(args.end(), extra.begin(), extra.end());
  plimbury_test::ChildProcess game(PLIMBURY_GAME_PROGRAM, args);
  EXPECT_EQ(game.Wait(60000), 0) << game.ErrorText();
  auto store = engine::PreferencesStore::Open(data.Path());
  return game::app::LoadWindowPlacement(*store);
}

TEST(WindowMemory, TheGameOpensItsWindowAsTheLastOneClosed) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  plimbury_test::TempDir data;
  auto first = RunAndRead(data, {"--window-size", "600x900"});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 600);
  EXPECT_EQ(first->height, 900);
  EXPECT_FALSE(first->fullscreen);

  // As if the player had moved and resized it: the next launch opens there, at that size.
  {
    // This store is closed at the end of the block, before the next launch opens the same folder.
    auto store = engine::PreferencesStore::Open(data.Path());
    game::app::SaveWindowPlacement(*store, {40, 50, 520, 760, false});
  }
  // No --window-size this time, so the size can come only from the saved placement.
  auto second = RunAndRead(data, {});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width, 520);
  EXPECT_EQ(second->height, 760);
  EXPECT_EQ(second->x, 40);
  EXPECT_EQ(second->y, 50);

  // Full screen is kept too, with the windowed size to come back to.
  {
    auto store = engine::PreferencesStore::Open(data.Path());
    game::app::SaveWindowPlacement(*store, {40, 50, 520, 760, true});
  }
  auto third = RunAndRead(data, {});
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->fullscreen);
  // 520 is the windowed width saved above: closing in full screen must not overwrite it with the
  // screen's own width.
  EXPECT_EQ(third->width, 520);
}

}  // namespace
