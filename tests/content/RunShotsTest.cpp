// Pictures through the real renderer of the moments of a run a player feels: the menu with the
// chaser waiting, a roll under a board, the top of a jump, a coin taken, a hoverboard ridden, the
// bonus-road banner, a crash, and each town's barriers. For a look by eye: runs only with PLIMBURY_RUN_SHOTS set to a folder and a display
// (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/items/ItemContent.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PreferencesStore.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/hud/HudWidgets.h"
#include "state/RunStats.h"
#include "support/ShotServices.h"
#include "support/TempDir.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST(RunShots, MenuRollJumpCoinBannerAndCrash) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_RUN_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_RUN_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;

  game::InstallItemDecorators();
  ShotServices shotServices(4);
  engine::EngineServices& services = shotServices.services;
  engine::Engine engine(services);
  // PLIMBURY_RUN_SHOTS_SIZE=WxH takes the pictures at another window size (1080x1920 for layout).
  game::app::EngineSetupOptions window{.headless = false};
  if (const char* size = std::getenv("PLIMBURY_RUN_SHOTS_SIZE"))
    if (std::sscanf(size, "%dx%d", &window.windowWidth, &window.windowHeight) != 2) window = {.headless = false};
  ASSERT_TRUE(game::app::AddEngineSystems(engine, window));
  auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
  const auto shot = [&](const std::string& name) { EXPECT_TRUE(renderer->SaveScreenshot(shots / name)) << name; };

  game::BootGame(engine);
  for (int i = 0; i < 60 * 20 && engine.Scenes().ActiveScene() != game::kMainScene; ++i) engine.Step(1.0f / 60);
  for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);
  shot("menu.png");

  game::app::AutoplayOptions looks;
  looks.lapseEvery = 8;  // a player who looks away now and then, so the run crashes
  game::app::Autoplay bot(looks);
  int rolls = 0, rollShots = 0, jumpShots = 0, coinShots = 0, crashShots = 0, rollFrame = -1, crashFrame = -1;
  bool bannerShown = false;
  int boardFrame = -1, boardShots = 0;
  int bannerFrame = -1;
  float lastY = 0;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    bot.Frame(engine);
    const int coins = Modules::coinPlayer;
    const int crashes = game::Stats().crashes;
    engine.Step(1.0f / 60);
    if (Modules::statusGame == game::StatusGame::play && Modules::mainCharacter) {
      auto* hero = Modules::mainCharacter->GetComponent<game::HeroController>();
      const float y = Modules::mainCharacter->GetTransform().Position().y;
      const float ground = hero ? hero->GetGroundNear() : 0;
      if (jumpShots < 2 && y - ground > 3.5f && y < lastY) shot("jump-" + std::to_string(jumpShots++) + ".png");
      lastY = y;
      if (coinShots < 2 && Modules::coinPlayer > coins && frame > 600 && frame % 7 == 0)
        shot("coin-" + std::to_string(coinShots++) + ".png");
      if (bot.rolls > rolls) {
        rolls = bot.rolls;
        if (rollShots < 6) rollFrame = frame;
      }
      if (rollFrame >= 0 && (frame - rollFrame) % 8 == 0 && frame - rollFrame <= 40 && rollShots < 6)
        shot("roll-" + std::to_string(rollShots++) + ".png");
      if (!bannerShown && frame > 60 * 20) {
        game::HudWidgets::ShowMessageBonusRoad(2);
        bannerShown = true;
        bannerFrame = frame;
      }
      if (bannerFrame >= 0 && frame == bannerFrame + 30) shot("banner.png");
      // The board is ridden on the ground: a flight (the balloon's among them) hides it on purpose.
      const bool onBoard = Modules::useSkis && !Modules::useCable && !Modules::useRocket && !Modules::useJumper &&
                           !Modules::useBonus && y - ground < 0.3f;
      if (onBoard && boardFrame < 0) boardFrame = frame;
      if (boardFrame >= 0 && boardShots < 2 && frame >= boardFrame + 30 + 60 * boardShots && onBoard)
        shot("board-" + std::to_string(boardShots++) + ".png");
    }
    if (game::Stats().crashes > crashes && crashShots == 0) crashFrame = frame;
    if (crashFrame >= 0 && crashShots < 3 && frame - crashFrame == crashShots * 6 + 1)
      shot("crash-" + std::to_string(crashShots++) + ".png");
  }
  EXPECT_GT(rollShots, 0);
  EXPECT_GT(crashShots, 0);
  EXPECT_GT(boardShots, 0) << "no hoverboard was ridden on the ground";

  // Each town's own barriers, seen coming: the chain is sent to the scene, and the first low and high
  // barrier some way ahead is taken.
  game::app::Autoplay steady;
  auto* chain = Modules::containMainGame ? Modules::containMainGame->GetComponentInChildren<game::TerrainController>()
                                         : nullptr;
  if (!chain)
    for (const auto& root : engine.Roots())
      if ((chain = root->GetComponentInChildren<game::TerrainController>())) break;
  ASSERT_NE(chain, nullptr);
  for (int scene : {1, 2}) {
    for (int i = 0; i < 60 * 30 && Modules::statusGame != game::StatusGame::play; ++i) {
      steady.Frame(engine);
      engine.Step(1.0f / 60);
    }
    chain->SetNewScene(scene);
    std::set<std::string> taken;
    for (int frame = 0; frame < 60 * 40 && taken.size() < 2; ++frame) {
      steady.Frame(engine);
      engine.Step(1.0f / 60);
      if (Modules::statusGame != game::StatusGame::play) continue;
      for (const auto& segment : chain->listShowTerrain) {
        if (!segment) continue;
        engine::GameObject* displays = segment->Owner().Find("ContainDisplays");
        for (size_t c = 0; displays && c < displays->ChildCount(); ++c) {
          engine::GameObject* piece = displays->GetChild(c);
          const std::string name = segment->Owner().Name().substr(0, 2) + "-" + piece->Name();
          const float z = piece->GetTransform().Position().z;
          if (!piece->ActiveInHierarchy() || z < 9 || z > 12 || taken.count(name) ||
              (piece->Name() != "BarrierLow" && piece->Name() != "BarrierHigh"))
            continue;
          taken.insert(name);
          shot("barrier-" + name + ".png");
        }
      }
    }
  }
}

// The camera's hard moments, each in a seeded session of a player with no lapses: a flight that
// ends as a tunnel comes (the hero under its roof, never in it), and a jump while the camera is
// ducked under a board (the hero's head below the score panels).
TEST(RunShots, FlightIntoATunnelAndAJumpWhileDucked) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_RUN_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_RUN_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;
  game::InstallItemDecorators();
  int tunnelShots = 0, duckedShots = 0;
  // Each session starts from a fresh game, as a new launch would.
  game::ResetGameState();
  game::app::ResetEngineGlobals();
  for (unsigned long long seed : {6ull, 8ull, 2ull}) {
    if (tunnelShots >= 3 && duckedShots >= 3) break;
    ShotServices shotServices(seed);
    auto owned = std::make_unique<engine::Engine>(shotServices.services);
    engine::Engine& engine = *owned;
    game::app::EngineSetupOptions window{.headless = false};
    if (const char* size = std::getenv("PLIMBURY_RUN_SHOTS_SIZE"))
      if (std::sscanf(size, "%dx%d", &window.windowWidth, &window.windowHeight) != 2) window = {.headless = false};
    ASSERT_TRUE(game::app::AddEngineSystems(engine, window));
    auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
    const auto shot = [&](const std::string& name) { EXPECT_TRUE(renderer->SaveScreenshot(shots / name)) << name; };
    game::BootGame(engine);
    game::app::Autoplay bot;
    int lastShot = -100;
    for (int frame = 0; frame < 60 * 150 && (tunnelShots < 3 || duckedShots < 3); ++frame) {
      bot.Frame(engine);
      engine.Step(1.0f / 60);
      if (Modules::statusGame != game::StatusGame::play || !Modules::mainCharacter) continue;
      auto* hero = Modules::mainCharacter->GetComponent<game::HeroController>();
      const engine::Vector3 at = Modules::mainCharacter->GetTransform().Position();
      const float height = at.y - (hero ? hero->GetGroundNear() : 0);
      engine::GameObject* camera = engine.Find("MainCamera");
      const float eyeY = camera ? camera->GetTransform().Position().y : 10;
      if (frame - lastShot < 3 || height < 1.5f) continue;
      bool roofNear = false;
      for (const auto& root : engine.Roots()) {
        std::vector<engine::GameObject*> stack{root.get()};
        while (!stack.empty() && !roofNear) {
          engine::GameObject* object = stack.back();
          stack.pop_back();
          if (!object->ActiveInHierarchy()) continue;
          if (object->Name() == "TunnelRoof") {
            if (auto* box = object->GetComponent<engine::BoxCollider>()) {
              const engine::Bounds bounds = box->GetBounds();
              roofNear = bounds.min.z < at.z + 6 && bounds.min.z > at.z - 3 && bounds.min.y > at.y - 4;
            }
          }
          for (size_t i = 0; i < object->ChildCount(); ++i) stack.push_back(object->GetChild(i));
        }
      }
      if (roofNear && tunnelShots < 3) {
        shot("tunnel-mouth-" + std::to_string(tunnelShots++) + ".png");
        lastShot = frame;
      } else if (eyeY < 2.2f && duckedShots < 3) {
        shot("jump-ducked-" + std::to_string(duckedShots++) + ".png");
        lastShot = frame;
      }
    }
    owned.reset();
    shotServices.CloseStore();
    game::ResetGameState();
    game::app::ResetEngineGlobals();
  }
  EXPECT_GT(tunnelShots, 0) << "no flight came down at a tunnel";
  EXPECT_GT(duckedShots, 0) << "no jump while the camera was ducked";
}

}  // namespace
}  // namespace plimbury_test
