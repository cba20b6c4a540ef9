// Upgrades bought in the shop last longer in the run: the same magnet taken in a run played by the
// bot, once at level 0 and once after ten levels bought through the shop's buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Autoplay.h"
#include "content/items/ItemContent.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/pages/ShopPage.h"
#include "content/track/SegmentBuilder.h"
#include "platform/ui/Button.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;

// One magnet is timed: another taken on the way would lengthen it, the bonus road ends every
// power-up as the hero starts it, and a flight stops the magnet's clock, so these pick-ups are
// kept out of the bot's way.
void HideMagnetAndBonusRoadPickUps(GameHarness& harness) {
  engine::GameObject* camera = harness.Find("MainCamera");
  auto* chain = camera ? camera->GetComponent<game::TerrainController>() : nullptr;
  if (!chain) return;
  for (const auto& laid : chain->listShowTerrain) {
    engine::GameObject* displays = laid ? laid->Owner().Find(game::track::kContainDisplays) : nullptr;
    for (size_t i = 0; displays && i < displays->ChildCount(); ++i) {
      engine::GameObject* piece = displays->GetChild(i);
      if (!piece->ActiveSelf()) continue;
      for (const char* kept : {"ItemRoadBonus", "ItemMagnet", "ItemJetpack", "ItemBalloon", "ItemTrampoline"})
        if (piece->Name() == kept) piece->SetActive(false);
    }
  }
}

void Press(GameHarness& harness, const std::string& path) {
  engine::GameObject* object = harness.Find(path);
  ASSERT_NE(object, nullptr) << path;
  ASSERT_TRUE(object->GetComponent<engine::ui::Button>()->Click()) << path;
  harness.StepFrames(1);
}

// Seconds the magnet stays on in a run after `levels` magnet levels were bought in the shop.
float MagnetSeconds(int levels) {
  game::InstallItemDecorators();
  HarnessOptions options;
  options.seed = 11;
  GameHarness harness(options);
  EXPECT_TRUE(harness.WaitForScene(game::kMainScene));
  harness.StepSeconds(0.5f);
  Modules::gameGuide = "NO";
  Modules::totalCoin = 511500;

  game::PageMainGame* main = game::FindPageMainGame();
  EXPECT_NE(main, nullptr);
  if (!main) return -1;
  EXPECT_TRUE(main->buttonShop->GetComponent<engine::ui::Button>()->Click());
  harness.StepFrames(1);
  const std::string canvas = std::string(game::kPageShopItem) + "/MainCamera/" + game::kShopCanvas;
  Press(harness, canvas + "/TabRow/ButtonTabUpgrades");
  for (int i = 0; i < levels; ++i) Press(harness, canvas + "/PanelUpgrades/ScrollList/Content/Upgrade2/AllElements/ButBuy");
  EXPECT_EQ(Modules::levelUpgradeMagnet, levels);
  Press(harness, canvas + "/BottomButtons/ButtonPlay");

  game::app::Autoplay bot;
  auto play = [&](float seconds, const std::function<bool()>& until) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (until()) return true;
      HideMagnetAndBonusRoadPickUps(harness);
      bot.Frame(harness.Engine());
      harness.Engine().Step(1.0f / 60);
    }
    return until();
  };
  EXPECT_TRUE(play(10, [] { return Modules::statusGame == StatusGame::play; }));
  play(2, [] { return false; });
  auto* powerUps = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<game::HeroPowerUps>() : nullptr;
  EXPECT_NE(powerUps, nullptr);
  if (!powerUps) return -1;
  // Taken as a pick-up on the track gives it.
  powerUps->RunFunctionItem(game::TypeItems::magnet, 0, false);
  EXPECT_TRUE(Modules::useMagnet);
  const double from = harness.Engine().Time().time;
  EXPECT_TRUE(play(60, [] { return !Modules::useMagnet; })) << "the magnet ends";
  const float seconds = static_cast<float>(harness.Engine().Time().time - from);
  EXPECT_NE(Modules::statusGame, StatusGame::menu) << "the run went on while the magnet lasted";
  return seconds;
}

TEST(UpgradedMagnetRun, TenShopLevelsMakeTheMagnetLastThirtySecondsLonger) {
  const float base = MagnetSeconds(0);
  const float upgraded = MagnetSeconds(10);
  // 5 to 10 s at level 0, 3 s more a level; the panel takes 0.3 s to close after its count.
  RecordProperty("baseSeconds", std::to_string(base));
  RecordProperty("upgradedSeconds", std::to_string(upgraded));
  EXPECT_GE(base, 5);
  EXPECT_LE(base, 10.5f);
  EXPECT_GE(upgraded, 35);
  EXPECT_LE(upgraded, 40.5f);
  EXPECT_GE(upgraded - base, 25);
}

}  // namespace
}  // namespace plimbury_test
