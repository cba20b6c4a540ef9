// The loading scene from boot to the main scene.
#include <gtest/gtest.h>

#include "content/GameBoot.h"
#include "content/LoadingScene.h"
#include "content/MainGameScene.h"
#include "state/LoadController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ListResourcesGame.h"
#include "state/Modules.h"
#include "state/TextLoading.h"
#include "support/GameHarness.h"
#include "track/CreatePoolTerrains.h"

namespace game {
namespace {

// Boots the game through a harness and follows a single loading sequence into the main scene.
// Simulated time drives the dotted label first. Then the loader's progress is sampled until it
// reaches 1, and the main scene is awaited. The steps share one harness and its clock, so their
// order matters. The state in Modules is static and outlives a harness, which is why it is reset
// on both sides of the test.
class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModules(); }
  void TearDown() override { ResetModules(); }
};

TEST_F(LoadingSceneTest, ShowsTheLoadingWordWithDotsThenLoadsTheMainScene) {
  plimbury_test::GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(kFirstScene));
  auto* text = harness.FindComponent<TextLoading>("LoadingCanvas/TextLoading");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(harness.FindComponent<ListResourcesGame>("LoadingCanvas/ListResourcesGame")->textWaitAMoment, "Wait a moment...");
  auto* waitLabel = harness.FindComponent<engine::ui::Text>("LoadingCanvas/ListResourcesGame");
  ASSERT_NE(waitLabel, nullptr);
  EXPECT_EQ(waitLabel->GetText(), "Wait a moment...") << "the player sees what the holder holds";

  // The three checks fall 0.15, 0.35 and 1.35 s after the scene is reached, and the label is one
  // dot longer at each.
  harness.StepSeconds(0.15f);
  EXPECT_EQ(text->textLoading, "Loading");
  harness.StepSeconds(0.2f);
  EXPECT_EQ(text->textLoading, "Loading.");
  harness.StepSeconds(1);
  EXPECT_EQ(text->textLoading, "Loading..");
  // The rest of the cycle, one update at a time.
  const char* cycle[] = {"Loading...", "Loading", "Loading."};
  // Three dots is the longest form, so the next update drops back to the bare word. Calling
  // UpdateText directly moves the label without advancing the harness clock.
  for (const char* expected : cycle) {
    text->UpdateText();
    EXPECT_EQ(text->textLoading, expected);
  }

  // The bar follows the segment pool as it is built, and the main scene loads only once it is full.
  auto* loader = harness.FindComponent<LoadController>("LoadController");
  ASSERT_NE(loader, nullptr);
  auto* builder = harness.FindComponent<CreatePoolTerrains>(kPoolTerrainsName);
  ASSERT_NE(builder, nullptr);
  bool sawPartial = false;
  // The condition also samples progress on the way: once it has reached 1, nothing on the loader
  // would show that it had passed through values in between.
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        if (loader->progress > 0 && loader->progress < 1) sawPartial = true;
        return loader->progress >= 1;
      },
      30));
  EXPECT_TRUE(builder->IsDone());
  // A pool of one object or none can jump straight from 0 to 1, so a partial value is demanded
  // only above that.
  EXPECT_TRUE(sawPartial || builder->totalObject <= 1);
  EXPECT_NEAR(loader->colorProgress.r, loader->colorEnd.r, 1e-5);
  EXPECT_NEAR(loader->colorProgress.g, loader->colorEnd.g, 1e-5);
  ASSERT_TRUE(loader->imgProgress);
  EXPECT_FLOAT_EQ(loader->imgProgress->FillAmount(), 1) << "the bar on screen is full";

  ASSERT_TRUE(harness.WaitForScene(kMainScene, 5));
  EXPECT_EQ(harness.Find("LoadingCanvas"), nullptr);
  engine::GameObject* pool = harness.Find(kPoolTerrainsName);
  ASSERT_NE(pool, nullptr) << "the pools are kept across the scene load";
  // Compares pointers: Modules must still refer to the very object found in the new scene, not to
  // a second pool of the same name.
  EXPECT_EQ(Modules::poolTerrains.Get(), pool);
  EXPECT_EQ(Modules::poolOthers.Get(), harness.Find(kPoolOthersName));
  EXPECT_FALSE(Modules::listResources) << "the resources holder went with the loading scene";
  EXPECT_TRUE(harness.Find(kPageMainGame)->ActiveSelf());
  EXPECT_FALSE(harness.Find(kPageShopItem)->ActiveSelf());
  EXPECT_NE(harness.Find(std::string(kPageShopItem) + "/MainCamera"), nullptr);
}

}  // namespace
}  // namespace game
