// Every screen a run passes through, in every language and at a small and a large phone size:
// no label runs out of its box or under an icon, no two buttons overlap, and every label reads
// against its plate. The game is driven as a run drives it; fonts are the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenAudit.h"
#include "content/boxes/ControlsBox.h"
#include "ui/boxes/MessageControls.h"
#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "content/hero/HeroSkeleton.h"
#include "content/boxes/ResultOnlineBox.h"
#include "content/boxes/ShareVideoBox.h"
#include "online/race/RunEffectViewEnemy.h"
#include "content/boxes/FindOpponentBox.h"
#include "content/boxes/NetworkBox.h"
#include "online/BoardRows.h"
#include "online/race/MessageFindOpponent.h"
#include "online/race/MessageNetwork.h"
#include "ui/boxes/MessageShareVideo.h"
#include "content/mainpage/MainPageContent.h"
#include "content/mainpage/RunDisplayWidgets.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/boxes/MessagePauseGame.h"
#include "ui/pages/PageAchievement.h"
#include "runner/hero/HeroController.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/pages/PageOpenMysteryBox.h"
#include "goals/GoalDialog.h"
#include "goals/GoalRun.h"
#include "content/pages/MysteryBoxPage.h"
#include "content/pages/HighScorePage.h"
#include "content/hud/PlaybackHud.h"
#include "state/replay/WatchReplay.h"
#include "ui/hud/PlaybackControls.h"
#include "ui/pages/PageMainGame.h"
#include "content/boxes/SocialBoxes.h"
#include "services/FacebookController.h"
#include "LongSocial.h"
#include "SampleRooms.h"
#include "ui/boxes/SocialBoxes.h"

namespace plimbury_test {
namespace {

using game::Modules;

struct ScreenSize {
  int width, height;
};

class ScreensFit : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void Boot(int language) {
    HarnessOptions options;
    options.boot = false;
    harness = std::make_unique<GameHarness>(options);
    harness->Settings().Set("lang", game::AllLanguages::listLangShort[language]);
    engine::Engine& engine = harness->Engine();
    auto* input = engine.GetSystem<engine::input::InputSystem>();
    if (!input) input = engine.AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
    input->SetScreenSize(GetParam().width, GetParam().height);
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene(game::kMainScene));
    ASSERT_EQ(Modules::indexLanguage, language);
  }

  void Audit(const char* screen, engine::GameObject* root) {
    ASSERT_NE(root, nullptr) << screen;
    harness->StepFrames(2);
    ScreenAudit audit;
    audit.Check(*root);
    EXPECT_TRUE(audit.Faults().empty()) << screen << " in " << game::AllLanguages::listLangShort[Modules::indexLanguage]
                                        << " at " << GetParam().width << "x" << GetParam().height << ":\n"
                                        << audit.Report();
  }

  void TapPage(const char* root, const char* canvas) {
    auto* button =
        harness->FindComponent<engine::ui::Button>(std::string(root) + "/MainCamera/" + canvas + "/ButtonTapContinue");
    ASSERT_NE(button, nullptr);
    button->Click();
    harness->StepSeconds(1.2f);
  }

  std::unique_ptr<GameHarness> harness;
};

std::vector<game::GoalDialog*> GoalDialogs(game::PageMainGame& page) {
  std::vector<game::GoalDialog*> dialogs;
  for (const auto& component : page.Owner().Components())
    if (auto* dialog = dynamic_cast<game::GoalDialog*>(component.get())) dialogs.push_back(dialog);
  return dialogs;
}

TEST_P(ScreensFit, MenuRunAndThePagesAfterItInEveryLanguage) {
  for (int language = 0; language < game::kLanguageCount; ++language) {
    SCOPED_TRACE(game::AllLanguages::listLangShort[language]);
    Boot(language);
    game::PageMainGame* page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
    harness->StepSeconds(2.5f);
    InstallLongSocial();
    // A wallet a regular player has.
    page->textTotalCoin->SetText("12345");
    // Every menu button a seasoned player sees.
    for (const game::ObjectRef* button : {&page->buttonMissions, &page->buttonChallenge, &page->buttonTopRun,
                                          &page->buttonHero, &page->buttonShop, &page->buttonOnline,
                                          &page->buttonGetFree})
      if (engine::GameObject* shown = button->Get()) shown->SetActive(true);
    Audit("the menu", Modules::containMainGame.Get());

    page->ButtonSettingClick();
    harness->StepSeconds(1);
    Audit("the settings box", harness->Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas));
    // Every other box of the main page, one at a time, as it opens.
    engine::GameObject* messages =
        harness->Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas);
    ASSERT_NE(messages, nullptr);
    for (size_t i = 0; i < messages->ChildCount(); ++i) messages->GetChild(i)->SetActive(false);
    for (size_t i = 0; i < messages->ChildCount(); ++i) {
      engine::GameObject* box = messages->GetChild(i);
      // The goal boxes are relabelled by their controllers on the page: they follow below.
      if (box->Name() == "SettingBox" || box->Name() == "PauseBox" || box->Name() == "MissionsBox" ||
          box->Name() == "ChallengeBox")
        continue;
      box->SetActive(true);
      // The reward boxes label themselves as they open.
      const bool rewardBox = box->Name() == "GetKeysBox" || box->Name() == "GetSkisBox";
      box->SendMessage(rewardBox ? "ShowMessageBox" : "StartShowMessage");
      harness->StepSeconds(0.8f);
      Audit(box->Name().c_str(), box);
      if (rewardBox) {
        // Past its cool-down the box offers the video: the other status text.
        harness->Clock().AdvanceSeconds(15);
        harness->StepSeconds(1.1f);
        Audit((box->Name() + " ready").c_str(), box);
      }
      box->SetActive(false);
    }
    // The race's result box as a loss shows it (the loop above showed it as a win with a milestone).
    engine::GameObject* raceResult = messages->Find(game::kResultOnlineBoxName);
    ASSERT_NE(raceResult, nullptr);
    if (auto* effect = Modules::panelViewEnemy->GetComponent<game::RunEffectViewEnemy>()) effect->mesWin = false;
    raceResult->SetActive(true);
    raceResult->SendMessage("ShowMessageBox");
    harness->StepSeconds(0.8f);
    Audit("the race result, lost", raceResult);
    raceResult->SetActive(false);

    // The controls page (walked above) as a slot waits for a key, and as it refuses one.
    if (engine::GameObject* controls = messages->Find(game::kControlsBoxName)) {
      controls->SetActive(true);
      auto* controlsPage = controls->GetComponent<game::MessageControls>();
      controlsPage->StartShowMessage();
      controlsPage->ButtonSlotClick(0);
      harness->StepSeconds(0.8f);
      Audit("the controls page, waiting", controls);
      controlsPage->textMessage->SetText(std::string(game::AllLanguages::controlsTaken[language]) +
                                 game::AllLanguages::controlsHoverboard[language]);
      Audit("the controls page, refusing", controls);
      controls->SetActive(false);
    } else {
      ADD_FAILURE() << "no controls page among the boxes";
    }
    // The sharing box with a long file name, and as it tells of a recording that had to stop.
    engine::GameObject* shareBox = messages->Find(game::kShareVideoBoxName);
    ASSERT_NE(shareBox, nullptr);
    auto* share = shareBox->GetComponent<game::MessageShareVideo>();
    share->ShowRecording("/videos/Plimbury/Plimbury-20261231-235959-12.webm", {}, 987654321, "/videos/Plimbury");
    harness->StepSeconds(0.8f);
    Audit("the sharing box", shareBox);
    share->ShowStopped("no room");
    harness->StepSeconds(0.8f);
    Audit("the sharing box, stopped", shareBox);
    shareBox->SetActive(false);

    // The online dialog's ranking tab while it loads (no score server here) and with a board of
    // long names and wide counts; its message strip and the quick-match box's with the longest text.
    auto* network = messages->Find(game::kNetworkBoxName)->GetComponent<game::MessageNetwork>();
    ASSERT_NE(network, nullptr);
    network->Owner().SetActive(true);
    network->CallStart();
    ShowSampleRooms(*network);
    harness->StepSeconds(0.2f);
    Audit("the online dialog's room list", &network->Owner());
    network->ButtonRanking();
    harness->StepSeconds(0.8f);
    Audit("the ranking tab, loading", &network->Owner());
    network->FillRanking(game::ParseBoardRows("MAXIMILIANO WOLFESCHLEGEL;Null;99999\nAnna;Null;1500\nNull;Null;7\n"));
    harness->StepSeconds(0.2f);
    Audit("the ranking tab", &network->Owner());
    network->ButtonNetwork();
    network->ShowQuickMessage(game::AllLanguages::onlineNoAnswer[language], 5);
    harness->StepSeconds(0.2f);
    Audit("the online dialog's message", &network->Owner());
    network->ButtonCloseBox();
    auto* quickMatch = messages->Find(game::kFindOpponentBoxName)->GetComponent<game::MessageFindOpponent>();
    ASSERT_NE(quickMatch, nullptr);
    quickMatch->Owner().SetActive(true);
    quickMatch->StartShowMessage();
    quickMatch->ShowQuickMessage(game::AllLanguages::onlineNoAnswer[language], 5);
    harness->StepSeconds(0.8f);
    Audit("the quick-match box's message", &quickMatch->Owner());
    quickMatch->HideQuickMessage();
    quickMatch->Owner().SetActive(false);
    harness->StepSeconds(0.5f);

    // The goal boxes empty, then with a goal taken: the widest count and reward, and a long word.
    for (game::GoalDialog* dialog : GoalDialogs(*page)) {
      dialog->UpdateLanguage();
      dialog->HandleFailLoad();
      dialog->messageBox->SetActive(true);
      harness->StepSeconds(0.8f);
      Audit(dialog->messageBox->Name().c_str(), dialog->messageBox.Get());
      dialog->messageBox->SetActive(false);
    }
    Modules::dataMissionsUse = "a;b;3;12;0;3000";
    Modules::dataChallengeUse = "a;b;ZIGZAGZIG;4;1,3";
    for (game::GoalDialog* dialog : GoalDialogs(*page)) {
      dialog->StartShowMessage(true);
      dialog->messageBox->SetActive(true);
      harness->StepSeconds(0.8f);
      Audit(dialog->messageBox->Name().c_str(), dialog->messageBox.Get());
      dialog->messageBox->SetActive(false);
    }

    // The character page: both tabs, with the longest description and price words of each.
    page->ButtonHeroClick();
    harness->StepSeconds(1);
    auto* heroes = harness->FindComponent<game::PageConstructHero>(std::string(game::kPageHeroConstruct) + "/MainCamera");
    ASSERT_NE(heroes, nullptr);
    for (engine::ui::Text* number : {heroes->textKey.Get(), heroes->textCoin.Get()}) number->SetText("12345");
    // A character for sale refused: the red words on the dark face.
    engine::Engine& engine = harness->Engine();
    engine::GameObject* forSale = engine.Instantiate(*Modules::listHeroUse.front(), &engine.TemplateRoot());
    forSale->GetComponent<game::HeroController>()->idHero = "990";
    forSale->GetComponent<game::HeroController>()->costHero = 99999;
    Modules::listHeroUse.emplace_back(forSale);
    Modules::totalCoin = 0;
    heroes->ButtonHeroClick("990");
    heroes->ButtonCoinHeroClick();
    ASSERT_TRUE(heroes->showErrorHero);
    heroes->textNoteHero->SetText(game::AllLanguages::heroInfoHero[4][language]);
    Audit("the characters tab", harness->Find(game::kPageHeroConstruct));
    heroes->ButtonBuySkisClick(true);
    harness->StepSeconds(1);
    heroes->textNoteSkis->SetText(game::AllLanguages::heroInfoHoverboard[9][language]);
    heroes->textValueSkis->SetText(game::AllLanguages::heroUnlocked[language]);
    Audit("the boards tab", harness->Find(game::kPageHeroConstruct));
    harness.reset();
    Boot(language);
    page = game::FindPageMainGame();
    InstallLongSocial();

    page->ClickPlayGame(true);
    ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 8));
    // The longest hint, on two lines, and an opponent's long name over the points to beat.
    engine::GameObject* guide = page->panelGameGuide.Get();
    ASSERT_NE(guide, nullptr);
    guide->SetActive(true);
    guide->Find("TextGuide")->GetComponent<engine::ui::Text>()->SetText(game::AllLanguages::playUseHoverboard[language]);
    engine::GameObject* beat = page->panelHighScoreNow.Get();
    ASSERT_NE(beat, nullptr);
    beat->SetActive(true);
    beat->Find("TextHighScore")->GetComponent<engine::ui::Text>()->SetText("MAXIMILIANO WOLFESCHLEGEL");
    page->textHighScore->SetText("1234567");
    // The passing effect as the run overtakes that opponent.
    engine::GameObject* effects = Modules::containMainGame->FindDescendant(game::kContainEffectAvatarName);
    ASSERT_NE(effects, nullptr);
    engine::GameObject* passing = harness->Engine().Instantiate(*game::PassingEffectTemplate(harness->Engine()), effects);
    passing->SetActive(true);
    passing->Find("TextHighScore")->GetComponent<engine::ui::Text>()->SetText("MAXIMILIANO WOLFESCHLEGEL");
    // The goal strips and the reward panel with its caption.
    Modules::dataMissionsUse = "a;b;3;12;0;3000";
    Modules::dataChallengeUse = "a;b;ZIGZAGZIG;4;1,3";
    game::ResetMissions();
    game::ResetChallenge();
    Modules::runItemMissions = 11;
    Modules::listTextColect = {"Z", "I", "G"};
    page->ShowMissionsChallenge();
    game::BonusMissionsChallenge(0, game::AllLanguages::menuMissions[language], 12000);
    harness->StepSeconds(0.3f);
    Audit("the run display", Modules::containMainGame.Get());
    harness->Engine().Destroy(passing);
    guide->SetActive(false);

    page->ButtonPauseGameClick();
    harness->StepSeconds(1);
    Audit("the pause box", harness->Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas));
    auto* pause = harness->Find(std::string(game::kPageMainGame) + "/MainCamera", true)
                      ->GetComponentInChildren<game::MessagePauseGame>(false);
    ASSERT_NE(pause, nullptr);
    pause->ButtonCloseClick();
    harness->StepSeconds(1);
    Audit("the count back into the run", harness->Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas));
    harness->StepSeconds(4);

    // The run was kept: both pages offer to watch it.
    game::replay::Watch().lastRun = game::replay::Watch().bestRun = true;
    Modules::statusGame = game::StatusGame::over;
    Modules::scorePlayer = 9876543;
    Modules::totalMysteryBox = 1;
    Modules::HandleGameOver();
    harness->StepSeconds(5);
    Audit("the new-best page", harness->Find(game::kPageHighScore));
    EXPECT_NE(harness->Find(std::string(game::kPageHighScore) + "/MainCamera/" + game::kHighScoreCanvas + "/ButtonWatchRun")
                  ->ActiveInHierarchy(), false);
    TapPage(game::kPageHighScore, game::kHighScoreCanvas);
    auto* boxes = harness->FindComponent<game::PageOpenMysteryBox>(std::string(game::kPageOpenBox) + "/MainCamera");
    ASSERT_NE(boxes, nullptr);
    for (engine::ui::Text* number : {boxes->textKey.Get(), boxes->textCoin.Get()}) number->SetText("12345");
    Audit("the mystery-box page", harness->Find(game::kPageOpenBox));
    TapPage(game::kPageOpenBox, game::kMysteryBoxCanvas);
    harness->StepSeconds(1.5f);
    TapPage(game::kPageOpenBox, game::kMysteryBoxCanvas);
    harness->StepSeconds(2);
    auto* results = harness->FindComponent<game::PageAchievement>(std::string(game::kPageAchievement) + "/MainCamera");
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(harness->Find(game::kPageAchievement)->ActiveSelf());
    results->fbName->SetText("MAXIMILIANO WOLFESCHLEGELSTEINHAUSEN");
    results->fbScore->SetText("9876543");
    for (engine::ui::Text* number : {results->textKey.Get(), results->textCoin.Get()}) number->SetText("12345");
    // The friends' board in place of the country's, with the player's own long name.
    results->parentListCountry->SetActive(false);
    results->fbName->Owner().Parent()->Parent()->SetActive(true);
    Audit("the results page", harness->Find(game::kPageAchievement));
    ASSERT_TRUE(results->buttonWatchReplay->ActiveInHierarchy());
    // The controls over a replay watched from here, while it plays and at its end.
    game::PlaybackControls* controls = game::BuildPlaybackHud(harness->Engine(), true);
    controls->Show(0.4f, false);
    Audit("the replay's controls", &controls->Owner());
    controls->Show(1, true);
    Audit("the replay's end", &controls->Owner());
    harness->Engine().Destroy(&controls->Owner());
    game::replay::Watch() = {};
    // The friends board the social controller built, its login panel, the account and friends boxes.
    results->parentListFriend->SetActive(true);
    results->ButtonTopFacebookClick();
    ASSERT_TRUE(harness->StepUntil([&] { return results->panelLoadingA && !results->panelLoadingA->ActiveSelf(); }, 4));
    Audit("the friends board", harness->Find(game::kPageAchievement));
    results->panelFBLogin->SetActive(true);
    Audit("the friends tab's login", harness->Find(game::kPageAchievement));
    results->panelFBLogin->SetActive(false);
    game::SocialController()->FBlogin();
    harness->StepSeconds(0.8f);
    auto* login = harness->Find(game::kPageAchievement)->GetComponentInChildren<game::MessageLoginFB>(false);
    ASSERT_NE(login, nullptr);
    login->inputName->SetText("MAXIMILIANO WOLFESCHLEGEL");
    login->inputPassword->SetText("a long password of mine");
    login->textMessage->SetText(game::AllLanguages::socialNoConnection[language]);
    login->textMessage->Owner().SetActive(true);
    Audit("the account box", &login->Owner());
    login->Owner().SetActive(false);
    auto* friendsBox = harness->Find(game::kPageAchievement)->GetComponentInChildren<game::MessageFriendsFB>(true);
    ASSERT_NE(friendsBox, nullptr);
    friendsBox->Open();
    harness->StepSeconds(0.8f);
    friendsBox->textMessage->SetText(game::AllLanguages::socialNowFriends[language]);
    friendsBox->textMessage->Owner().SetActive(true);
    Audit("the friends box", &friendsBox->Owner());
    friendsBox->Owner().SetActive(false);
    // Our own adverts over it: each full-screen one with its close button, and the rewarded showcase.
    auto* adverts = harness->FindComponent<game::HouseAdverts>("Adverts");
    ASSERT_NE(adverts, nullptr);
    adverts->secondsBeforeClose = 0;
    for (const char* advert : {"hero", "board", "race", "goals"}) {
      adverts->ShowFullScreen(advert, [] {});
      harness->StepFrames(2);
      Audit((std::string("the full-screen advert ") + advert).c_str(), harness->Find("Adverts"));
      adverts->ButtonCloseFullScreen();
    }
    adverts->ShowRewarded("race", [] {}, [] {});
    harness->StepSeconds(1);
    Audit("the rewarded showcase", harness->Find("Adverts"));
    adverts->ButtonCloseVideo();
    harness.reset();
  }
}

// The top bar of the menu for a new player: the gear takes a press at its middle, and every counter
// shows its count, 0 keys included.
TEST_P(ScreensFit, TheGearTakesPressesAndTheCountersShowZero) {
  Boot(game::kLangEnglish);
  game::PageMainGame* page = game::FindPageMainGame();
  ASSERT_NE(page, nullptr);
  harness->StepSeconds(3);
  ASSERT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(page->textKey->GetText(), "0");
  EXPECT_EQ(page->textSkis->GetText(), std::to_string(Modules::totalSkis));
  EXPECT_EQ(page->textTotalCoin->GetText(), std::to_string(Modules::totalCoin));
  auto* ui = harness->Engine().GetSystem<engine::ui::UiSystem>();
  const engine::ui::Rect gear = page->buttonSetting->GetComponent<engine::ui::RectTransform>()->PixelBounds();
  const engine::ui::Graphic* hit = ui->Raycast({gear.x + gear.width / 2, gear.y + gear.height / 2});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->Owner(), page->buttonSetting.Get()) << "the press went to " << hit->Owner().Path();
}

// After a run the results show the hero stunned and moving, not stood still in a fixed pose.
TEST(ResultsHero, MovesOnTheStageAfterARun) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  harness.StepSeconds(1);
  Modules::statusGame = game::StatusGame::over;
  Modules::scorePlayer = 10;
  Modules::totalMysteryBox = 0;
  Modules::HandleGameOver();
  harness.StepSeconds(1);
  auto* results = harness.FindComponent<game::PageAchievement>(std::string(game::kPageAchievement) + "/MainCamera");
  ASSERT_NE(results, nullptr);
  engine::GameObject* hero = results->mainCharacter.Get();
  ASSERT_NE(hero, nullptr);
  const auto pose = [hero] {
    std::vector<float> angles;
    std::vector<const engine::GameObject*> open{hero};
    while (!open.empty()) {
      const engine::GameObject* joint = open.back();
      open.pop_back();
      const engine::Vector3 euler = joint->GetTransform().LocalEulerAngles();
      angles.insert(angles.end(), {euler.x, euler.y, euler.z});
      for (size_t i = 0; i < joint->ChildCount(); ++i) open.push_back(joint->GetChild(i));
    }
    return angles;
  };
  const std::vector<float> before = pose();
  harness.StepSeconds(0.7f);
  EXPECT_NE(pose(), before) << "the hero on the results page stands frozen";

  // Stunned, not idling: over one sway the body leans to both sides and the head lolls both ways.
  const auto* player = hero->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsPlaying("IdleStun"));
  const engine::GameObject* body = hero->Find(game::hero::JointPath(game::hero::kModel));
  const engine::GameObject* head = hero->Find(game::hero::JointPath(game::hero::kHead));
  ASSERT_TRUE(body && head);
  const auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
  float bodyLeast = 90, bodyMost = -90, headLeast = 90, headMost = -90;
  for (int step = 0; step < 30; ++step) {
    harness.StepSeconds(0.1f);
    const float lean = signedAngle(body->GetTransform().LocalEulerAngles().z);
    const float loll = signedAngle(head->GetTransform().LocalEulerAngles().z);
    bodyLeast = std::min(bodyLeast, lean);
    bodyMost = std::max(bodyMost, lean);
    headLeast = std::min(headLeast, loll);
    headMost = std::max(headMost, loll);
  }
  EXPECT_LT(bodyLeast, -3) << "the body never sways one way";
  EXPECT_GT(bodyMost, 3) << "the body never sways the other way";
  EXPECT_LT(headLeast, -10) << "the head never lolls one way";
  EXPECT_GT(headMost, 10) << "the head never lolls the other way";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreensFit, ::testing::Values(ScreenSize{480, 800}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& sizeInfo) {
                           return std::to_string(sizeInfo.param.width) + "x" + std::to_string(sizeInfo.param.height);
                         });

}  // namespace
}  // namespace plimbury_test
