// The store keeps what was saved across launches and survives a damaged file or a read-only folder.
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDir.h"

namespace {

TEST(PreferencesStore, SavedValuesOutliveTheProcessAndKeepTheirKind) {
  plimbury_test::TempDir dir;
  {
    auto store = engine::PreferencesStore::Open(dir.Path());
    store->SetInt("SaveCoin", 1250);
    store->SetString("SaveName", "Zoë ;|");
    store->SetInt("Gone", 1);
    store->DeleteKey("Gone");
    store->Save();
  }
  auto store = engine::PreferencesStore::Open(dir.Path());
  EXPECT_EQ(store->GetInt("SaveCoin"), 1250);
  EXPECT_EQ(store->GetString("SaveName"), "Zoë ;|");
  EXPECT_FALSE(store->HasKey("Gone"));
  EXPECT_EQ(store->GetInt("Missing", 9), 9);
  EXPECT_EQ(store->GetString("SaveCoin", "fallback"), "fallback") << "an integer key is not a text";
  EXPECT_FALSE(store->IsInMemory());
}

TEST(PreferencesStore, AnUnreadableFileIsMovedAsideWithOneLine) {
  plimbury_test::TempDir dir;
  {
    std::ofstream junk(dir.Path() / engine::PreferencesStore::kFileName, std::ios::binary);
    junk << std::string(4096, 'x');
  }
  plimbury_test::ExpectErrors expected{"moved to"};
  plimbury_test::LogCapture log;
  auto store = engine::PreferencesStore::Open(dir.Path());
  ASSERT_TRUE(store->MovedAsidePath().has_value());
  EXPECT_TRUE(std::filesystem::exists(*store->MovedAsidePath()));
  EXPECT_NE(store->MovedAsidePath()->filename().string().find(".unreadable-"), std::string::npos);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  store->SetInt("SaveCoin", 3);
  store->Save();
  store.reset();  // a store still open would make the next one the second game on the folder
  EXPECT_EQ(engine::PreferencesStore::Open(dir.Path())->GetInt("SaveCoin"), 3);
}

TEST(PreferencesStore, AFolderThatCannotBeWrittenGivesAnInMemoryStore) {
  plimbury_test::TempDir dir;
  // A plain file where the folder should be: no folder can be made there, not even by root.
  std::ofstream(dir.Path() / "blocker") << "x";
  plimbury_test::ExpectErrors expected{"cannot be used"};
  plimbury_test::LogCapture log;
  auto store = engine::PreferencesStore::Open(dir.Path() / "blocker" / "data");
  EXPECT_TRUE(store->IsInMemory());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  store->SetInt("SaveCoin", 5);
  store->Save();
  EXPECT_EQ(store->GetInt("SaveCoin"), 5);
}

}  // namespace
