// Pictures of the menu, its boxes, the run display and the results through the real renderer, at a small and
// a large phone size in five scripts, for a look by eye. Runs only with PLIMBURY_LAYOUT_SHOTS set to
// a folder and a display (Xvfb will do); skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/mainpage/MainPageContent.h"
#include "content/pages/HighScorePage.h"
#include "content/hud/PlaybackHud.h"
#include "state/replay/WatchReplay.h"
#include "ui/hud/PlaybackControls.h"
#include "online/BoardRows.h"
#include "online/race/MessageNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "platform/sdk/Recording.h"
#include "state/Modules.h"
#include "support/ShotServices.h"
#include "support/TempDir.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

#include "LongSocial.h"
#include "SampleRooms.h"
#include "content/boxes/SocialBoxes.h"

namespace plimbury_test {
namespace {

using game::Modules;

void ShootScreens(const std::filesystem::path& shots, int width, int height, const char* code) {
  ShotServices shotServices;
  engine::Settings settings;
  settings.Set("lang", code);
  engine::EngineServices& services = shotServices.services;
  services.settings = &settings;
  services.seed = 3;
  {
    engine::Engine engine(services);
    ASSERT_TRUE(game::app::AddEngineSystems(
        engine, game::app::EngineSetupOptions{.headless = false,
                                              .windowWidth = width,
                                              .windowHeight = height,
                                              .recordingsFolder = shotServices.data.Path() / "recordings"}));
    auto* renderer = engine.GetSystem<engine::render::RenderSystem>();
    const std::string tag = std::string(code) + "-" + std::to_string(width) + "x" + std::to_string(height);
    const auto step = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.0f / 60);
    };
    const auto shot = [&](const char* name) {
      EXPECT_TRUE(renderer->SaveScreenshot(shots / (std::string(name) + "-" + tag + ".png"))) << name;
    };
    game::BootGame(engine);
    for (int i = 0; i < 1200 && engine.Scenes().ActiveScene() != game::kMainScene; ++i) engine.Step(1.0f / 60);
    ASSERT_EQ(engine.Scenes().ActiveScene(), game::kMainScene);
    step(3);
    game::PageMainGame* page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
    page->textTotalCoin->SetText("12345");
    InstallLongSocial();
    // Every menu button a seasoned player sees.
    for (const game::ObjectRef* button : {&page->buttonMissions, &page->buttonChallenge, &page->buttonTopRun,
                                          &page->buttonHero, &page->buttonShop, &page->buttonOnline,
                                          &page->buttonGetFree})
      if (engine::GameObject* shown = button->Get()) shown->SetActive(true);
    step(0.1f);
    shot("menu");
    // A box with coloured words in its note.
    if (engine::GameObject* rate = engine.Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas + "/RateBox", true)) {
      rate->SetActive(true);
      rate->SendMessage("StartShowMessage");
      step(0.8f);
      shot("ratebox");
      rate->SetActive(false);
      step(0.1f);
    }
    // The online dialog and the room box, as they open without a service; the share and invitation boxes.
    for (const char* name : {"NetworkBox", "RoomBox", game::kShareFBBoxName, game::kInviteFBBoxName}) {
      engine::GameObject* box =
          engine.Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas + "/" + name, true);
      if (!box) continue;
      box->SetActive(true);
      box->SendMessage("StartShowMessage");
      step(0.8f);
      shot(name);
      // A full room list; the ranking tab as it waits for the score server, then with a board.
      if (auto* dialog = box->GetComponent<game::MessageNetwork>()) {
        dialog->CallStart();
        ShowSampleRooms(*dialog);
        step(0.3f);
        shot("NetworkBox-rooms");
        dialog->ButtonRanking();
        step(0.8f);
        shot("ranking-loading");
        dialog->FillRanking(game::ParseBoardRows(
            "MAXIMILIANO WOLFESCHLEGEL;Null;99999\nAnna;Null;1500\nBob;Null;120\nNull;Null;7\nCleo;Null;3\n"));
        step(0.3f);
        shot("ranking");
        dialog->ButtonNetwork();
        dialog->ShowQuickMessage(game::AllLanguages::onlineNoAnswer[Modules::indexLanguage], 5);
        step(0.3f);
        shot("NetworkBox-message");
        dialog->HideQuickMessage();
      }
      box->SetActive(false);
      step(0.1f);
    }
    // The two reward boxes, waiting and ready.
    page->ButtonKeyMenuClick();
    step(0.8f);
    shot("getkeys");
    page->getKeysBox->SetActive(false);
    page->ButtonSkisMenuClick();
    step(0.8f);
    shot("getskis");
    page->getSkisBox->SetActive(false);
    step(0.1f);
    // The settings box with every row, as the menu's gear opens it.
    page->ButtonSettingClick();
    step(1);
    shot("settings");
    if (engine::GameObject* box = engine.Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas + "/SettingBox", true))
      box->SetActive(false);
    step(0.1f);
    // Two seconds recorded from the menu, then the sharing box with its thumbnail.
    if (auto* recorder = engine::sdk::Recording(); recorder && page->recorder.Usable()) {
      page->ButtonRecord();
      step(2);
      page->ButtonStopRecord();
      for (int i = 0; i < 600 && !recorder->LastRecording(); ++i) engine.Step(1.0f / 60);
      page->ButtonUploadVideo();
      step(0.8f);
      shot("sharebox");
      if (engine::GameObject* box = engine.Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas + "/ShareVideoBox", true))
        box->SetActive(false);
      step(0.1f);
    }

    page->ClickPlayGame(true);
    for (int i = 0; i < 600 && Modules::statusGame != game::StatusGame::play; ++i) engine.Step(1.0f / 60);
    step(0.5f);
    engine::GameObject* guide = page->panelGameGuide.Get();
    guide->SetActive(true);
    guide->Find("TextGuide")->GetComponent<engine::ui::Text>()->SetText(
        game::AllLanguages::playUseHoverboard[Modules::indexLanguage]);
    engine::GameObject* beat = page->panelHighScoreNow.Get();
    beat->SetActive(true);
    beat->Find("TextHighScore")->GetComponent<engine::ui::Text>()->SetText("MAXIMILIANO WOLFESCHLEGEL");
    step(0.1f);
    page->textHighScore->SetText("1234567");
    step(0.05f);
    shot("run");
    guide->SetActive(false);

    // The run was kept, as a session that records them says: both pages offer to watch it.
    game::replay::Watch().lastRun = game::replay::Watch().bestRun = true;
    Modules::statusGame = game::StatusGame::over;
    Modules::scorePlayer = 1200;
    Modules::totalMysteryBox = 0;
    Modules::HandleGameOver();
    step(4);
    // A first run is a new best: its page comes first.
    if (engine::GameObject* best = engine.Find(game::kPageHighScore, true); best && best->ActiveSelf()) {
      shot("newbest");
      engine.Find(std::string(game::kPageHighScore) + "/MainCamera/" + game::kHighScoreCanvas + "/ButtonTapContinue", true)
          ->GetComponent<engine::ui::Button>()
          ->Click();
      step(3);
    }
    auto* results = engine.Find(std::string(game::kPageAchievement) + "/MainCamera", true)->GetComponent<game::PageAchievement>();
    results->fbName->SetText("MAXIMILIANO WOLFESCHLEGELSTEINHAUSEN");
    results->fbScore->SetText("9876543");
    // The page as it opens, on the country board; the friends board (with the player's own long
    // name) comes from its tab below.
    step(0.6f);
    shot("results");
    // The controls over a replay watched from here, while it plays and at its end.
    {
      game::PlaybackControls* controls = game::BuildPlaybackHud(engine, true);
      controls->Show(0.4f, false);
      step(0.1f);
      shot("replay-controls");
      controls->Show(1, true);
      step(0.1f);
      shot("replay-end");
      engine.Destroy(&controls->Owner());
      step(0.05f);
      game::replay::Watch() = {};
    }
    // The friends board, the account box with a message, the friends box.
    results->ButtonTopFacebookClick();
    step(1.5f);
    shot("friendsboard");
    game::SocialController()->FBlogin();
    step(0.8f);
    if (auto* login = engine.Find(game::kPageAchievement, true)->GetComponentInChildren<game::MessageLoginFB>(false)) {
      login->inputName->SetText("Maximiliano");
      login->inputPassword->SetText("a long password");
      login->textMessage->SetText(game::AllLanguages::socialWrongLogin[Modules::indexLanguage]);
      login->textMessage->Owner().SetActive(true);
      step(0.1f);
      shot("loginbox");
      login->Owner().SetActive(false);
    }
    if (auto* friends = engine.Find(game::kPageAchievement, true)->GetComponentInChildren<game::MessageFriendsFB>(true)) {
      friends->Open();
      step(0.8f);
      shot("friendsbox");
      friends->Owner().SetActive(false);
    }
    step(0.1f);
    // Our own adverts over the results: a full-screen one with its close button, and the showcase.
    if (auto* adverts = engine.Find("Adverts")->GetComponent<game::HouseAdverts>()) {
      adverts->ShowFullScreen("board", [] {});
      step(5.2f);
      shot("advert");
      adverts->ButtonCloseFullScreen();
      adverts->ShowRewarded("hero", [] {}, [] {});
      step(6);
      shot("video");
      adverts->ButtonCloseVideo();
    }
  }
  shotServices.CloseStore();
  game::ResetGameState();
  game::app::ResetEngineGlobals();
}

TEST(ScreensShot, MenuRunAndResultsAtTwoSizesInFiveScripts) {
  const std::optional<std::filesystem::path> folder = ShotFolder("PLIMBURY_LAYOUT_SHOTS");
  if (!folder) GTEST_SKIP() << "set PLIMBURY_LAYOUT_SHOTS and run under a display";
  const std::filesystem::path& shots = *folder;
  for (auto [width, height] : {std::pair{480, 800}, std::pair{1080, 1920}})
    for (const char* code : {"EN", "RU", "VN", "SA", "JP"}) ShootScreens(shots, width, height, code);
}

}  // namespace
}  // namespace plimbury_test
